#pragma once
// The like dialog of DoYouLikeThisApp: records that it was shown, and the answer of its
// buttons.
#include "engine/Component.h"

namespace app {

class DoYouLikeThisAppDialog : public engine::Component {
 public:
  void YesPressed();
  void NoPressed();

  std::string_view TypeName() const override { return "DoYouLikeThisAppDialog"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
};

}  // namespace app
