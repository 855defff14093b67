#pragma once
// Opens a link once a grown-up has passed the parental gate: the usual way to guard a link.
// A screen's dialog layer (AddDialogLayer) makes one with the app's gate:
//
//   ParentalGateOpenURL* gate = AddDialogLayer(scene);
//   ...
//   OpenOutboundLink(gate, url, "Screen.OnLinkClick");  // or gate->OpenParentalGateURL(url)
//
// OpenParentalGateURL shows the gate (nothing while a gate is open: that one keeps its own
// link); the link opens openUrlDelay seconds after acceptance.
// Whether a link needs the gate at all (AppSettings::UseParentalGate) is the caller's question;
// OpenOutboundLink asks it. The gate's outcome comes as the messages
// "ParentalGateAccept" and "ParentalGateCancel" to this object; a cancel forgets the link, so a
// later acceptance opens only the link asked for then. After the link opens it is reported to
// app metrics (category "ParentalGate", name "OpenUrl", the link as value).
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Scene.h"

namespace canvas {
class Canvas;
}

namespace app {

class MyPopup;

class ParentalGateOpenURL : public engine::Component {
 public:
  engine::ObjectTemplate parentalGateTemplate;
  float openUrlDelay = 0.5f;              // seconds between acceptance and opening
  engine::Handle<canvas::Canvas> canvas;  // none: the main canvas
  std::string _url;                       // the link waiting for acceptance

  void OpenParentalGateURL(std::string_view url);
  void ParentalGateAccept();
  void ParentalGateCancel();
  void OpenUrlDelayed();
  MyPopup* OpenPopup(const engine::ObjectTemplate& popupTemplate);

  std::string_view TypeName() const override { return "ParentalGateOpenURL"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Start() override;
};

}  // namespace app
