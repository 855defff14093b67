#pragma once
// Attribution of a card picture or sound: work name, author, licence, link.
#include <string>
#include <string_view>

namespace app {

class CopyrightInfo {
 public:
  static constexpr std::string_view attributionFormat = "\"{0}\" by {1} ({2})\n{3}\nTap and hold to open the URL";

  std::string imageName;
  std::string author;
  std::string license;
  std::string url;

  CopyrightInfo() = default;
  CopyrightInfo(std::string imageNameValue, std::string authorValue)
      : imageName(std::move(imageNameValue)), author(std::move(authorValue)) {}
  CopyrightInfo(std::string imageNameValue, std::string authorValue, std::string licenseValue, std::string urlValue)
      : imageName(std::move(imageNameValue)), author(std::move(authorValue)), license(std::move(licenseValue)),
        url(std::move(urlValue)) {}

  // attributionFormat filled with the four fields.
  std::string ToString() const;
  // A format with the placeholders {0} name, {1} author, {2} licence, {3} URL, filled.
  std::string Format(std::string_view format) const;
};

}  // namespace app
