/*
 * Loads the maker's addresses from a JSON text once and keeps them for the whole process, and
 * builds the support mail link. Get fills the shared gLinks through Parse, which either returns a
 * complete set or an error.
 */
#include "app/gate/MakerLinks.h"

#include <cctype>
#include <optional>

#include "app/ads/AppInfo.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/TextAsset.h"

namespace app {

namespace {
std::optional<MakerLinks> gLinks;
}

engine::Result<MakerLinks> MakerLinks::Parse(std::string_view text, std::string_view sourceName) {
  const auto root = engine::Json::Parse(text, engine::Json::Mode::Strict);
  auto fail = [source = std::string(sourceName)](std::string what) { return engine::Error{source, 0, std::move(what)}; };
  if (!root) return fail(root.error().message);
  if (!root->IsObject()) return fail("not an object");
  MakerLinks links;
  // Each key is paired with the member it fills. The first key that is absent or not a string
  // fails the whole parse; an empty string is accepted.
  for (auto [key, field] : {std::pair{"privacyPolicy", &links.privacyPolicy}, std::pair{"vkontakte", &links.vkontakte},
                            std::pair{"facebook", &links.facebook}, std::pair{"youtube", &links.youtube}}) {
    if (!(*root)[key].IsString()) return fail("\"" + std::string(key) + "\" is missing");
    *field = (*root)[key].AsString();
  }
  return links;
}

const MakerLinks& MakerLinks::Get() {
  if (gLinks) return *gLinks;
  // Set to empty addresses before loading, so a failure is remembered too: later calls return at
  // the top and neither load nor log again.
  gLinks.emplace();
  auto* engine = engine::Engine::CurrentOrNull();
  const auto asset = engine ? engine->Resources().LoadText("links") : nullptr;
  if (!asset) {
    engine::Log::Error("MakerLinks: links not found in the resource tree");
  } else if (auto links = Parse(asset->Text())) {
    *gLinks = std::move(*links);
  } else {
    engine::Log::Error("MakerLinks: " + links.error().ToString());
  }
  return *gLinks;
}

std::string MakerLinks::PercentEncode(std::string_view text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // isalnum is undefined for negative values, which a plain char can hold for bytes above 127.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      // High four bits first, then the low four: a space is byte 32, giving 2 and 0, so "a b"
      // becomes "a%20b".
      out += HEX[byte >> 4];
      out += HEX[byte & 15];
    }
  }
  return out;
}

std::string MakerLinks::SupportMailto(std::string_view subject) {
  return "mailto:" + AppInfo::SupportEmail() + "?subject=" + PercentEncode(subject);
}

void MakerLinks::ResetForTests() { gLinks.reset(); }

}  // namespace app
