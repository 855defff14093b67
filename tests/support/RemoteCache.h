#pragma once
// The remote values an earlier run left in a data folder (its remote_config.json), for tests
// that start with server values.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/Json.h"

namespace testing_support {

// The address a test run takes its remote values from: this machine's discard port, where no
// server answers, so that a fetch fails at once. Cached values count only for the address they
// were fetched from, so a test that writes a cache configures this one.
inline const std::string REMOTE_CONFIG_URL = "http://127.0.0.1:9/config.json";

// Writes the cache `file` as a fetch of `values` from `url` left it.
inline void WriteRemoteCache(const std::filesystem::path& file, const std::map<std::string, std::string>& values,
                             const std::string& url = REMOTE_CONFIG_URL) {
  engine::JsonValue::Object texts;
  for (const auto& [key, value] : values) texts[key] = engine::JsonValue(value);
  const engine::JsonValue::Object root{{"url", engine::JsonValue(url)}, {"values", engine::JsonValue(std::move(texts))}};
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::trunc) << engine::Json::Write(engine::JsonValue(root));
}

}  // namespace testing_support
