#pragma once
// The user's data folder tells when and how the child used the app (preferences, analytics,
// remote values), so only the user may read it: the folder is owner-only (0700) and so is each
// of its files (0600). Folders and files made by earlier versions are tightened the same way.
#include <filesystem>

namespace engine {

// Creates `folder` (missing parents get the usual modes) and makes it owner-only; false when it
// cannot be made.
bool CreatePrivateFolder(const std::filesystem::path& folder);
// As CreatePrivateFolder, and makes every file directly in the folder owner-only.
bool SecurePrivateFolder(const std::filesystem::path& folder);
// Creates `file` empty and owner-only when it is missing, and makes an existing one owner-only
// (it is never truncated); false when neither can be done.
bool CreatePrivateFile(const std::filesystem::path& file);

}  // namespace engine
