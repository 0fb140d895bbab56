#include "engine/routines/posted_call.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {

struct Counts {
  int runs = 0;
  int alive = 0;
};

// A callable that counts its runs and its live copies, padded to choose
// where the call keeps it: in its own storage, or on the heap when it is
// too large or may throw while it moves.
template <std::size_t Pad, bool NothrowMove = true>
class Tracked {
 public:
  explicit Tracked(Counts& counts) : counts_(&counts) { ++counts_->alive; }
  Tracked(const Tracked& other) : counts_(other.counts_) { ++counts_->alive; }
  Tracked(Tracked&& other) noexcept(NothrowMove) : counts_(other.counts_) { ++counts_->alive; }
  Tracked& operator=(const Tracked&) = delete;
  Tracked& operator=(Tracked&&) = delete;
  ~Tracked() { --counts_->alive; }

  void operator()() { ++counts_->runs; }

 private:
  Counts* counts_;
  std::array<char, Pad> pad_{};
};

template <typename T>
class posted_call : public testing::Test {};  // NOLINT(readability-identifier-naming)

using Kinds = testing::Types<Tracked<8>,          // in the call's storage
                             Tracked<64>,         // too large: on the heap
                             Tracked<8, false>>;  // may throw as it moves: on the heap
TYPED_TEST_SUITE(posted_call, Kinds);

TYPED_TEST(posted_call, RunsOnceThroughMovesAndGoesRightAfterItRan) {
  Counts counts;
  engine::PostedCall call{TypeParam(counts)};
  engine::PostedCall moved(std::move(call));
  engine::PostedCall assigned;
  assigned = std::move(moved);
  EXPECT_FALSE(call);
  EXPECT_FALSE(moved);
  ASSERT_TRUE(assigned);
  EXPECT_EQ(counts.alive, 1);

  assigned.RunOnce();
  EXPECT_EQ(counts.runs, 1);
  EXPECT_EQ(counts.alive, 0);
  EXPECT_FALSE(assigned);
  assigned.RunOnce();
  EXPECT_EQ(counts.runs, 1);
}

TYPED_TEST(posted_call, ACallNeverRunGoesWithoutRunning) {
  Counts counts;
  {
    engine::PostedCall reset{TypeParam(counts)};
    engine::PostedCall dropped{TypeParam(counts)};
    engine::PostedCall replaced{TypeParam(counts)};
    EXPECT_EQ(counts.alive, 3);
    reset.Reset();
    EXPECT_FALSE(reset);
    EXPECT_EQ(counts.alive, 2);
    replaced = engine::PostedCall{};
    EXPECT_EQ(counts.alive, 1);
  }
  EXPECT_EQ(counts.alive, 0);
  EXPECT_EQ(counts.runs, 0);
}

TYPED_TEST(posted_call, ACallableThatThrowsIsStillHeldAndGoesWithTheCall) {
  Counts counts;
  {
    // The lambda is kept where its capture would be.
    engine::PostedCall call{[tracked = TypeParam(counts)]() mutable {
      tracked();
      throw std::runtime_error("no");
    }};
    EXPECT_THROW(call.RunOnce(), std::runtime_error);
    EXPECT_TRUE(call);
    EXPECT_EQ(counts.runs, 1);
    EXPECT_EQ(counts.alive, 1);
  }
  EXPECT_EQ(counts.alive, 0);
}

TEST(posted_call, NullCallablesMakeEmptyCalls) {
  void (*none)() = nullptr;
  const engine::PostedCall empties[] = {engine::PostedCall{}, engine::PostedCall{nullptr},
                                        engine::PostedCall{std::function<void()>{}},
                                        engine::PostedCall{none}};
  for (const engine::PostedCall& call : empties) EXPECT_FALSE(call);

  int runs = 0;
  engine::PostedCall fromFunction{std::function<void()>([&runs] { ++runs; })};
  fromFunction.RunOnce();
  EXPECT_EQ(runs, 1);
}

}  // namespace
