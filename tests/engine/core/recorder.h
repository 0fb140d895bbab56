#pragma once

// A component that writes every callback it gets into a shared journal, so
// tests can compare the order of callbacks with the frame contract.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/reflect/type_registry.h"

namespace core_test {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public engine::Component,
                 public engine::IUpdate,
                 public engine::IFixedUpdate,
                 public engine::ILateUpdate {
 public:
  std::string label = "r";
  bool destroySelfInAwake = false;

  void Awake() override {
    Log("awake");
    if (destroySelfInAwake) engine::Destroy(gameObject());
  }
  void OnEnable() override { Log("enable"); }
  void Start() override { Log("start"); }
  void Update() override { Log("update"); }
  void FixedUpdate() override { Log("fixed"); }
  void LateUpdate() override { Log("late"); }
  void OnDisable() override { Log("disable"); }
  void OnDestroy() override { Log("destroy"); }

  static void Reflect(engine::TypeBuilder<Recorder>& t) { t.Field("label", &Recorder::label, "journal prefix"); }

 private:
  void Log(const char* what) { Journal().push_back(label + ":" + what); }
};

}  // namespace core_test

