/*
 * Shaders and property ids sit in two process-wide tables, each filled on first request and
 * guarded by its own mutex. Find builds a missing record through Make, which asks PropertyToID for
 * ids while Find's lock is held. That works because the mutexes differ and PropertyToID does not
 * call back into Find.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {
namespace {

std::vector<int> Ids(std::initializer_list<std::string_view> names) {
  std::vector<int> ids;
  for (std::string_view n : names) ids.push_back(Shader::PropertyToID(n));
  return ids;
}

std::shared_ptr<const Shader> Make(std::string_view name) {
  // Sprite shaders draw a texture tinted by a colour; the mask shaders add
  // the stencil settings the masking components write.
  std::vector<int> properties = Ids({"_MainTex", "_Color"});
  // The prefix decides, so any name under "SpriteMask/" declares the stencil properties, which
  // StencilOf in the renderer looks for.
  if (name.starts_with("SpriteMask/")) {
    const auto stencil =
        Ids({"_Stencil", "_StencilComp", "_StencilOp", "_StencilReadMask", "_StencilWriteMask"});
    properties.insert(properties.end(), stencil.begin(), stencil.end());
  }
  return std::make_shared<Shader>(std::string(name), std::move(properties), kRenderQueueTransparent);
}

}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view name) {
  if (name.empty()) return nullptr;
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
  const std::lock_guard lock(mutex);
  auto it = shaders.find(name);
  // Making the record under the lock means two threads asking for the same new name get one shared
  // record.
  if (it == shaders.end()) it = shaders.emplace(std::string(name), Make(name)).first;
  return it->second;
}

int Shader::PropertyToID(std::string_view name) {
  static std::mutex mutex;
  static std::map<std::string, int, std::less<>> ids;
  const std::lock_guard lock(mutex);
  auto it = ids.find(name);
  // Ids count up from 1: the first name gets 1, the second 2. Entries are not removed, so the
  // table's size never yields an id already given out.
  if (it == ids.end()) it = ids.emplace(std::string(name), static_cast<int>(ids.size()) + 1).first;
  return it->second;
}

Shader::Shader(std::string name, std::vector<int> properties, int renderQueue)
    : name_(std::move(name)), properties_(std::move(properties)), renderQueue_(renderQueue) {}

bool Shader::HasProperty(int id) const {
  return std::find(properties_.begin(), properties_.end(), id) != properties_.end();
}

}  // namespace engine
