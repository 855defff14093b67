// The content pipeline's rebuild of a built tree (a copy of build/content, or TAVIMO_CONTENT):
// with nothing changed, with one card picture missing, with one contact sheet missing (goal:
// within 1 s). Runs `python3 -m contentlib.build` of the repository's tools/content (found from
// TAVIMO_SOURCE, else the source tree this program was built from); medians of 3 runs.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HeadlessApp.h"

namespace {

namespace fs = std::filesystem;
constexpr int RUNS = 3;

double BuildSecs(const fs::path& tools, const fs::path& tree) {
  const std::string command = "cd '" + tools.string() + "' && PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m contentlib.build '" +
                              tree.string() + "' > /dev/null";
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  const fs::path content = bench::ContentTree();
  const char* sourceEnv = std::getenv("TAVIMO_SOURCE");
  const fs::path tools = fs::path(sourceEnv ? sourceEnv : TAVIMO_SOURCE_DIR) / "tools" / "content";
  const fs::path picture = "AnimalsHome/Images/dog.jpg", sheet = "contact-sheets/contact-sheet-AnimalsHome.png";
  if (!fs::exists(content / ".content-manifest.json") || !fs::exists(content / picture) || !fs::is_directory(tools)) {
    std::printf("content rebuild: skipped, no built content tree at %s\n", content.c_str());
    return 0;
  }
  const fs::path tree = fs::temp_directory_path() / ("tavimo-content-" + std::to_string(getpid()));
  fs::copy(content, tree, fs::copy_options::recursive);
  if (BuildSecs(tools, tree) < 0) {  // brings the copy up to date with this source tree
    fs::remove_all(tree);
    return 1;
  }
  struct Case {
    const char* name;
    fs::path removed;
    std::vector<double> secs;
  };
  std::vector<Case> cases{{"nothing changed", {}, {}}, {"one card picture missing", picture, {}},
                          {"one contact sheet missing", sheet, {}}};
  for (int run = 0; run < RUNS; ++run)
    for (Case& c : cases) {
      if (!c.removed.empty()) fs::remove(tree / c.removed);
      c.secs.push_back(BuildSecs(tools, tree));
    }
  fs::remove_all(tree);
  std::printf("content rebuild of a built tree (%d runs, medians; goal: within 1 s after one change)\n", RUNS);
  for (Case& c : cases) {
    std::sort(c.secs.begin(), c.secs.end());
    std::printf("  %-28s %6.2f s\n", c.name, c.secs[c.secs.size() / 2]);
  }
  return 0;
}
