#pragma once
// A screenshot: the current state rendered now and written as a PNG file.
#include <string>

namespace engine {
class Engine;
}

namespace backend {

// False (and an error line) when there is nothing to read or the file cannot be written.
bool SaveScreenshot(engine::Engine& engine, const std::string& path);

}  // namespace backend
