#pragma once

// UIBase: the base of the UI panels (the parental gate derives from it).
// A panel names itself and hands out the object it shows; the base has no
// name of its own and shows nothing.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

/// The panels' names; no panel of the game names itself yet.
enum class PANEL_NAME : std::int32_t {};

class IPanelBase {
 public:
  virtual ~IPanelBase() = default;
  virtual PANEL_NAME Name() = 0;
  virtual engine::GameObject* GetObject() = 0;
};

class UIBase : public engine::Component, public IPanelBase {
 public:
  /// Not implemented by the base: logs an error and answers the value 0.
  PANEL_NAME Name() override;
  /// The object the panel shows; none for the base.
  engine::GameObject* GetObject() override { return nullptr; }
};

}  // namespace game
