/*
 * Keeps one callback for each registered static and runs them in registration order to restore the
 * starting values.
 */
#include "engine/core/static_state.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
  // Built on first use, so statics initialised earlier in other sources can already register here.
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

namespace static_detail {
void RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
}  // namespace static_detail

void ResetRegisteredStatics() {
  for (auto& reset : Resets()) reset();
}

}  // namespace engine
