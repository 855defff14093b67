#pragma once
// A component that writes every life-cycle call it gets into a shared list ("a.Start").
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace test_components {

using Calls = std::vector<std::string>;

class Recorder : public engine::Component {
 public:
  Recorder(Calls* calls, std::string name) : _calls(calls), _name(std::move(name)) {}
  std::function<void()> onNextUpdate;  // runs inside the next Update, once

  void Note(const std::string& what) const { _calls->push_back(_name + "." + what); }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (auto once = std::exchange(onNextUpdate, nullptr)) once();
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  Calls* _calls;
  std::string _name;
};

}  // namespace test_components
