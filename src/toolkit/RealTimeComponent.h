#pragma once
// Base of components whose motion follows real time whatever the time scale: RealTimeDelta()
// gives the real time since its previous call in whole milliseconds (the fraction is carried
// to the next call), at most 1 s, and 0 on the first call after the component is enabled (time
// spent disabled is not motion).
#include "engine/Component.h"

namespace toolkit {

class RealTimeComponent : public engine::Component {
 public:
  std::string_view TypeName() const override { return "RealTimeComponent"; }

 protected:
  // Call once per frame (from Update or LateUpdate).
  float RealTimeDelta();
  // Forgets the previous call: the next RealTimeDelta() is 0 again.
  void ResetRealTime() { _hasTime = false; }
  // Subclasses that override it call this one (or ResetRealTime).
  void OnEnable() override { ResetRealTime(); }

 private:
  double _lastSecs = 0;
  bool _hasTime = false;
};

}  // namespace toolkit
