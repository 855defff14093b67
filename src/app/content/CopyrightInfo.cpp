#include "app/content/CopyrightInfo.h"

#include "engine/Text.h"

namespace app {

std::string CopyrightInfo::ToString() const { return engine::Format(attributionFormat, {imageName, author, license, url}); }

}  // namespace app
