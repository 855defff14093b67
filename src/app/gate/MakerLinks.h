#pragma once
// The maker's pages outside the store: the privacy policy and the social-network pages. They are
// configuration (the "links" text resource, JSON, beside the product configuration); the web
// site and the support address come from the product configuration (AppInfo). Read once, when
// first asked; a missing or malformed resource logs one error and leaves the addresses empty,
// and an empty address opens nothing.
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace app {

class MakerLinks {
 public:
  std::string privacyPolicy;
  std::string vkontakte;
  std::string facebook;
  std::string youtube;

  // The addresses of the resource tree's "links".
  static const MakerLinks& Get();
  // Reads the configuration text; fails (e.g. "links.json: \"facebook\" is missing") when it
  // is malformed.
  static engine::Result<MakerLinks> Parse(std::string_view text, std::string_view sourceName = "links.json");
  // "mailto:" + the support address + "?subject=" + `subject` percent-encoded.
  static std::string SupportMailto(std::string_view subject);
  // Every byte outside the unreserved characters of a URI as %XX.
  static std::string PercentEncode(std::string_view text);

  static void ResetForTests();
};

}  // namespace app
