/*
 * Picks a localized text by message kind and fills in the album name and, where the text needs it,
 * the advertised product's name.
 */
#include "app/content/DemoCardInfo.h"

#include "app/localization/MyLang.h"
#include "engine/Text.h"

namespace app {

std::string DemoCardInfo::GetDemoMessage(std::string_view albumName) const {
  // A lambda, so the product is looked up only for the two kinds that name it; an unknown product
  // gives an empty name.
  auto productName = [this] {
    const AppInfo* app = demoAppInfo();
    return app ? app->getLocalizedAppName() : std::string();
  };
  switch (demoMessageKind) {
    case MessageKind::msgFullVersion: return engine::Format(MyLang::Get("DEMO_MESSAGE_FULLAPP"), {albumName});
    case MessageKind::msgMoreCardsInFullVersion:
      return engine::Format(MyLang::Get("DEMO_MESSAGE_MORE_CARDS"), {albumName, productName()});
    case MessageKind::msgNewApplication:
      return engine::Format(MyLang::Get("DEMO_MESSAGE_NEWAPP"), {albumName, productName()});
    default: return "";
  }
}

}  // namespace app
