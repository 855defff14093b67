#pragma once
// Opens the maker's page on the social network in the browser, behind the parental gate when it
// is on. Bound to a button (OpenFacebook).
#include "engine/Component.h"
#include "engine/Scene.h"

namespace app {

class FacebookOpen : public engine::Component {
 public:
  float openFacebookDelay = 0;
  engine::ObjectTemplate parentalGateTemplate;

  void OpenFacebook();
  void ParentalGateAccept();
  void doOpenFacebookGroup();

  std::string_view TypeName() const override { return "FacebookOpen"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
};

}  // namespace app
