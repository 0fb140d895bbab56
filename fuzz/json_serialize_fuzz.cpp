// The JSON attribute serializer: read arbitrary text into a record with
// every kind of field, write it back, and check that what it writes reads
// back to the very same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/foundation/enum_collection.h"
#include "game/foundation/json_serialize.h"

namespace {

// Leaf and Record list their fields for the serializer in static descriptors, with Leaf used as a
// base, a nested node and a list element. Each input is parsed into a Record, written, parsed
// again and written again; the run aborts if the written text is refused or the two written texts
// differ.
struct Leaf {
  int count = 0;
  engine::Color tint;
  static const game::JSONDescriptor<Leaf>& Descriptor() {
    static const game::JSONDescriptor<Leaf> d{game::Item("count", &Leaf::count),
                                              game::Item("tint", &Leaf::tint)};
    return d;
  }
};

struct Record : Leaf {
  std::string name;
  float speed = 0.0f;
  bool flag = false;
  game::CAR_TYPE car = game::CAR_TYPE::POLICE_CAR;
  engine::Vector2 at2;
  engine::Vector3 at3;
  engine::Vector4 at4;
  Leaf leaf;
  std::vector<Leaf> leaves;
  static const game::JSONDescriptor<Record>& Descriptor() {
    // Base brings in the items of Leaf ahead of Record's own, so the inherited count and tint are
    // covered without being listed again.
    static const game::JSONDescriptor<Record> d = game::Fields<Record>({
        game::Base<Leaf, Record>(),
        {game::Item("name", &Record::name), game::Item("speed", &Record::speed),
         game::Item("flag", &Record::flag), game::Item("car", &Record::car), game::Item("at2", &Record::at2),
         game::Item("at3", &Record::at3), game::Item("at4", &Record::at4), game::Node("leaf", &Record::leaf),
         game::List("leaves", &Record::leaves)},
    });
    return d;
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::log_detail::Logger().set_level(spdlog::level::off);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto first = game::JSONSerialize::Deserialize<Record>(text);
  // Refusing the input is a valid outcome; the checks below concern only text the serializer wrote
  // itself.
  if (!first) return 0;
  const std::string written = game::JSONSerialize::Text(*first);
  const auto second = game::JSONSerialize::Deserialize<Record>(written);
  if (!second) std::abort();
  // Texts are compared, not records: the input may be spelled differently from the output, but the
  // written form must be stable.
  if (game::JSONSerialize::Text(*second) != written) std::abort();
  return 0;
}
