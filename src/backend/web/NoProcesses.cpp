// A page cannot start programs, and Emscripten's C library has no posix_spawnp: here it fails as
// it would where the program is missing, so that a launch of another app reports that it could
// not start (in the browser no other app is ever found installed).
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
  return ENOENT;
}
