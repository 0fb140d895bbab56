// Feeds arbitrary bytes to the skeleton and atlas readers, then builds a
// skeleton from whatever is accepted and plays every animation once:
// nothing read from a file may crash or hang the runtime.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/animation_state_data.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  std::string error;
  std::vector<std::shared_ptr<const engine::Atlas>> atlases;
  if (auto atlas = engine::Atlas::Parse(text, "fuzz.atlas", error)) atlases.push_back(atlas);
  auto result = engine::ReadSkeletonJson(text, "fuzz.json", 1.0f, atlases);
  if (!result.data) return 0;
  std::shared_ptr<const engine::SkeletonData> data = result.data;
  engine::Skeleton skeleton(data);
  auto stateData = std::make_shared<engine::AnimationStateData>(data);
  engine::AnimationState state(stateData);
  for (const engine::Skin& skin : data->skins) skeleton.SetSkin(&skin);
  skeleton.SetToSetupPose();
  for (const engine::Animation& animation : data->animations) {
    state.SetAnimation(0, animation, true);
    state.AddAnimation(0, animation, false, 0.0f);
    for (int frame = 0; frame < 4; ++frame) {
      state.Update(0.25f);
      state.Apply(skeleton);
      skeleton.UpdateWorldTransform();
    }
  }
  for (const engine::Slot& slot : skeleton.slots()) (void)engine::Skeleton::RegionCorners(slot);
  return 0;
}
