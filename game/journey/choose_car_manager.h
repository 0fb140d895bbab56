#pragma once

// ChooseCarManager: starts the begin storyboard of the current character
// in a choice scene; the storyboards of the other characters stay hidden.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"

namespace game {

class STB_Data;

class ChooseCarManager : public engine::Component {
 public:
  std::vector<engine::Ref<STB_Data>> p_stbs;  ///< the scene's begin storyboards

  void Start() override;

  static void Reflect(engine::TypeBuilder<ChooseCarManager>& t);
};

}  // namespace game
