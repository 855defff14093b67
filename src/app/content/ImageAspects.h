#pragma once
// The true width-to-height ratio of each card picture (pictures are stored as square
// textures), read once per process from the text resource "jpg_aspects" (key = value lines,
// keys are the pictures' resource paths).
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace app {

class ImageAspects {
 public:
  static constexpr std::string_view aspectTableFileName = "jpg_aspects";

  // The picture's aspect, or 1 (logged as an error) when the table has no entry for it.
  static float Get(std::string_view imageName);
  // Whether the table has an entry, without logging.
  static bool Has(std::string_view imageName);
  static int Count();
  static void ResetForTests();

 private:
  static const std::map<std::string, float, std::less<>>& Table();
  static std::optional<std::map<std::string, float, std::less<>>> imageAspectTable;
};

}  // namespace app
