/*
 * Builds attribution text; the argument order in Format defines the placeholder numbers, so
 * existing format strings depend on it.
 */
#include "app/content/CopyrightInfo.h"

#include "engine/Text.h"

namespace app {

std::string CopyrightInfo::ToString() const { return Format(attributionFormat); }

std::string CopyrightInfo::Format(std::string_view format) const {
  return engine::Format(format, {imageName, author, license, url});
}

}  // namespace app
