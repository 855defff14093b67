// The content pipeline's rebuild of a built tree after an edit, as `make content` runs it
// (`tools/content/build.sh`, its check of the inputs' hash included): with nothing changed, after
// one picture's centre is edited in `image-centers.json` (the reframing flow of
// tools/content/README.md) and after one button's drawing (an SVG of assets/art) is edited.
// Goal: within 1 s after one change. The edits are made in a copy of the sources (taken from
// TAVIMO_SOURCE, else the source tree this program was built from) and of the built tree
// (build/content, or TAVIMO_CONTENT); medians of 3 runs, each run a new edit.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "HeadlessApp.h"

namespace {

namespace fs = std::filesystem;
constexpr int RUNS = 3;
constexpr double GOAL_SECS = 1;

double BuildSecs(const fs::path& source, const fs::path& tree) {
  const std::string command = "bash '" + (source / "tools" / "content" / "build.sh").string() + "' '" + tree.string() +
                              "' > /dev/null";
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The pipeline's inputs (what build.sh hashes), copied from `from` into `to`.
bool CopySources(const fs::path& from, const fs::path& to) {
  std::error_code error;
  for (const char* part : {"tools/content", "assets/localization", "assets/art", "assets/products.json",
                           "assets/links.json"}) {
    fs::create_directories((to / part).parent_path(), error);
    fs::copy(from / part, to / part, fs::copy_options::recursive, error);
    if (error) return false;
  }
  fs::remove_all(to / "tools" / "content" / "node_modules", error);
  return true;
}

// Sets the centre of `picture` in the sources' image-centers.json to a height of its own for
// `run`, keeping the file's other entries (one per line, sorted).
void EditCentre(const fs::path& source, const std::string& picture, int run) {
  const fs::path file = source / "tools" / "content" / "image-centers.json";
  std::vector<std::string> entries;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.find("\"" + picture + "\"") != std::string::npos || line.find(':') == std::string::npos) continue;
    if (line.back() == ',') line.pop_back();
    entries.push_back(line);
  }
  char entry[160];
  std::snprintf(entry, sizeof entry, "  \"%s\": {\"x\": 0.000, \"y\": %.3f, \"z\": 0.00}", picture.c_str(),
                -5.0 - run);
  entries.push_back(entry);
  std::sort(entries.begin(), entries.end());
  std::string text = "{\n";
  for (size_t i = 0; i < entries.size(); ++i) text += entries[i] + (i + 1 < entries.size() ? ",\n" : "\n");
  WriteText(file, text + "}\n");
}

}  // namespace

int main() {
  const fs::path content = bench::ContentTree();
  const char* sourceEnv = std::getenv("TAVIMO_SOURCE");
  const fs::path source = sourceEnv ? fs::path(sourceEnv) : fs::path(TAVIMO_SOURCE_DIR);
  const std::string picture = "AnimalsHome/Images/dog";
  const fs::path drawing = fs::path("assets") / "art" / "ui" / "button_play.svg";
  if (!fs::exists(content / ".content-stamp") || !fs::exists(content / (picture + ".jpg")) ||
      !fs::exists(source / "tools" / "content" / "build.sh") || !fs::exists(source / drawing)) {
    std::printf("content rebuild: skipped, no built content tree at %s\n", content.c_str());
    return 0;
  }
  const fs::path scratch = fs::temp_directory_path() / ("tavimo-content-" + std::to_string(getpid()));
  const fs::path sources = scratch / "source", tree = scratch / "tree";
  fs::create_directories(scratch);
  auto failed = [&](const char* what) {
    std::printf("content rebuild: failed (%s)\n", what);
    fs::remove_all(scratch);
    return 1;
  };
  if (!CopySources(source, sources)) return failed("copying the sources");
  fs::copy(content, tree, fs::copy_options::recursive);
  if (BuildSecs(sources, tree) < 0) return failed("bringing the copy up to date");
  const std::string svg = ReadText(sources / drawing);

  struct Case {
    const char* name;
    std::function<void(int run)> edit;
    std::vector<double> secs;
  };
  std::vector<Case> cases{
      {"nothing changed", [](int) {}, {}},
      {"one picture's centre edited", [&](int run) { EditCentre(sources, picture, run); }, {}},
      {"one button's drawing edited",
       [&](int run) { WriteText(sources / drawing, svg + "<!-- edit " + std::to_string(run) + " -->\n"); }, {}},
  };
  for (int run = 0; run < RUNS; ++run)
    for (Case& c : cases) {
      c.edit(run);
      const double secs = BuildSecs(sources, tree);
      if (secs < 0) return failed(c.name);
      c.secs.push_back(secs);
    }
  fs::remove_all(scratch);
  std::printf("content rebuild of a built tree by tools/content/build.sh (%d runs, medians; goal: within %.0f s)\n",
              RUNS, GOAL_SECS);
  for (Case& c : cases) {
    std::sort(c.secs.begin(), c.secs.end());
    const double median = c.secs[c.secs.size() / 2];
    std::printf("  %-30s %6.2f s   %s\n", c.name, median, median <= GOAL_SECS ? "met" : "MISSED");
  }
  return 0;
}
