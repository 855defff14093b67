#pragma once
// Opens the maker's Facebook page, behind the parental gate when it is on: first as an app link
// of the social network's app, and where no such app can be started (always on a desktop) as
// the page itself in the browser. Bound to a button (OpenFacebook).
#include "engine/Component.h"
#include "engine/Scene.h"

namespace app {

class FacebookOpen : public engine::Component {
 public:
  static constexpr const char* APP_LINK_PREFIX = "fb://facewebmodal/f?href=";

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
