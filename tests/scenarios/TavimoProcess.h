#pragma once
// Runs the real `tavimo` binary (path in TAVIMO_BINARY, else the one of this build folder) and
// collects what it printed.
#include <filesystem>
#include <string>
#include <vector>

namespace scenarios {

struct ProcessResult {
  int exitCode = -1;  // -1: killed by a signal
  std::string out;
  std::string err;
};

class TavimoProcess {
 public:
  static std::filesystem::path Binary();
  // The content tree (TAVIMO_CONTENT, else the build folder's) when it was built, else an empty
  // folder in `scratch`.
  static std::filesystem::path Content(const std::filesystem::path& scratch);

  // Starts tavimo with `args` and this process's environment plus `env` ("NAME=value" each);
  // stdout and stderr go to files in `scratch`. A `launcher` (a program and its arguments, such
  // as prlimit with a limit) is started instead, with tavimo's command line after its own.
  TavimoProcess(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                const std::vector<std::string>& env = {}, const std::vector<std::string>& launcher = {});
  ~TavimoProcess();
  TavimoProcess(const TavimoProcess&) = delete;
  TavimoProcess& operator=(const TavimoProcess&) = delete;

  void Signal(int signal);
  ProcessResult Wait();

 private:
  std::filesystem::path _out, _err;
  int _pid = -1;
};

// Runs tavimo to its end.
ProcessResult RunTavimo(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                        const std::vector<std::string>& env = {}, const std::vector<std::string>& launcher = {});

// From the menu to the settings the first time: they offer the settings lock, and the back key
// closes the offer unanswered.
inline constexpr const char* OPEN_THE_SETTINGS_FIRST_TIME = "tap buttonLanguage\nwait 1\nkey back\nwait 0.6\n";

std::string ReadFile(const std::filesystem::path& path);
// How often `text` occurs in `log`.
int Count(const std::string& log, const std::string& text);

}  // namespace scenarios
