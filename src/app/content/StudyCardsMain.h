#pragma once
// On the study scene: before its first frame, asks the engine to release the resources that
// nothing references any more (the previous scene's pictures and sounds).
#include "engine/Component.h"

namespace app {

class StudyCardsMain : public engine::Component {
 public:
  std::string_view TypeName() const override { return "StudyCardsMain"; }

 protected:
  void Start() override;
};

}  // namespace app
