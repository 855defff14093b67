/*
 * Starts the program under test as a child process and hands back its exit code and output. The
 * constructor builds the arguments and environment and spawns the child, Wait() reaps it and reads
 * the output, and the destructor kills a child that nobody waited for. _pid ties them together: it
 * is above 0 until Wait() has reaped the child and set it to -1. Output goes to files instead of
 * pipes, so a child that prints a lot cannot block on a full pipe.
 */
#include "TavimoProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace scenarios {

namespace {

// The build folder: this test program lives in its tests/ folder.
std::filesystem::path BuildDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path(); }

}  // namespace

std::filesystem::path TavimoProcess::Binary() {
  const char* binary = std::getenv("TAVIMO_BINARY");
  // A variable that is set but empty counts as not set.
  const std::filesystem::path path = binary && *binary ? std::filesystem::path(binary) : BuildDir() / "tavimo";
  if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("no tavimo binary at " + path.string());
  return path;
}

std::filesystem::path TavimoProcess::Content(const std::filesystem::path& scratch) {
  const char* content = std::getenv("TAVIMO_CONTENT");
  const std::filesystem::path built = content && *content ? std::filesystem::path(content) : BuildDir() / "content";
  if (std::filesystem::is_directory(built)) return built;
  const std::filesystem::path empty = scratch / "empty-content";
  std::filesystem::create_directories(empty);
  return empty;
}

TavimoProcess::TavimoProcess(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                             const std::vector<std::string>& env, const std::vector<std::string>& launcher)
    : _out(scratch / "stdout.txt"), _err(scratch / "stderr.txt") {
  std::vector<std::string> all(launcher);
  all.push_back(Binary().string());
  all.insert(all.end(), args.begin(), args.end());
  // The launcher's program if there is one, else tavimo. posix_spawn does not search PATH, so a
  // launcher must be given by its path.
  const std::string binary = all.front();
  std::vector<char*> argv;
  // These pointers lead into the strings of `all`, which must not change before the spawn.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment(env);
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);  // the first of a name wins
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, _out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, _err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int error = posix_spawn(&_pid, binary.c_str(), &files, nullptr, argv.data(), envp.data());
  // Released before the check, so that the throw does not leak it. posix_spawn returns its error
  // number and does not report through errno.
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::runtime_error("cannot start " + binary);
}

TavimoProcess::~TavimoProcess() {
  if (_pid > 0) {
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }
}

// Call this before Wait(), which sets _pid to -1; kill() takes that value as every process it may
// signal.
void TavimoProcess::Signal(int signal) { kill(_pid, signal); }

ProcessResult TavimoProcess::Wait() {
  int status = 0;
  waitpid(_pid, &status, 0);
  _pid = -1;
  ProcessResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Read after waitpid, when the child has ended and written all it had to.
  result.out = ReadFile(_out);
  result.err = ReadFile(_err);
  return result;
}

ProcessResult RunTavimo(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                        const std::vector<std::string>& env, const std::vector<std::string>& launcher) {
  return TavimoProcess(args, scratch, env, launcher).Wait();
}

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Count(const std::string& log, const std::string& text) {
  int n = 0;
  // The search goes on one character after each hit, so overlapping hits count: "aa" occurs twice
  // in "aaa".
  for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
  return n;
}

}  // namespace scenarios
