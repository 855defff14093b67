/*
 * Decodes listed files ahead of time, one worker per file, and matches later requests by their
 * bytes rather than by path. Each worker writes only to its own Ahead entry; Take removes an entry
 * from the shared list under the mutex, and the caller joins the worker before reading the result.
 * Entries sit behind unique_ptr, so their addresses hold while the list grows.
 */
#include "backend/sdl/DecodeAheadImageCodec.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>

#include "backend/sdl/WorkerThread.h"

namespace backend {
namespace {

bool ReadWhole(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  // A missing, unreadable or empty file gives false; the error code keeps file_size from throwing.
  if (error || size == 0 || !in) return false;
  bytes.resize(size);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)));
}

}  // namespace

DecodeAheadImageCodec::DecodeAheadImageCodec(std::unique_ptr<engine::ImageCodec> inner,
                                             const std::vector<std::filesystem::path>& files)
    : _inner(std::move(inner)) {
  for (const std::filesystem::path& file : files) {
    auto ahead = std::make_unique<Ahead>();
    if (!ReadWhole(file, ahead->bytes)) continue;  // a later load finds nothing to decode either
    // Must be set, like the bytes, before the worker starts, since it reads both.
    ahead->codec = this;
    ahead->worker = StartWorker(&DecodeAheadImageCodec::DecodeOnWorker, "decode-ahead", ahead.get());
    if (!ahead->worker) DecodeOnWorker(ahead.get());  // no thread to be had: decode here
    _ahead.push_back(std::move(ahead));
  }
}

int DecodeAheadImageCodec::DecodeOnWorker(void* data) {
  auto& ahead = *static_cast<Ahead*>(data);
  ahead.decoded = ahead.codec->_inner->Decode(ahead.bytes, ahead.image);
  return 0;
}

void DecodeAheadImageCodec::Join(Ahead& ahead) {
  if (ahead.worker) SDL_WaitThread(ahead.worker, nullptr);
  ahead.worker = nullptr;
}

// Workers use the inner codec and their entries, so they must end before the members are
// destroyed.
DecodeAheadImageCodec::~DecodeAheadImageCodec() {
  for (auto& ahead : _ahead) Join(*ahead);
}

bool DecodeAheadImageCodec::Decode(std::span<const std::uint8_t> bytes, engine::Image& out) {
  std::unique_ptr<Ahead> match = Take(bytes);
  if (!match) return _inner->Decode(bytes, out);
  Join(*match);
  // A failed decode is final: the inner codec is not asked again, and `out` stays untouched.
  if (match->decoded) out = std::move(match->image);
  return match->decoded;
}

bool DecodeAheadImageCodec::DecodeInto(std::span<const std::uint8_t> bytes, const engine::PixelRows& rows) {
  std::unique_ptr<Ahead> match = Take(bytes);
  if (!match) return _inner->DecodeInto(bytes, rows);
  Join(*match);
  return match->decoded && engine::CopyInto(match->image, rows);
}

std::unique_ptr<DecodeAheadImageCodec::Ahead> DecodeAheadImageCodec::Take(std::span<const std::uint8_t> bytes) {
  std::unique_ptr<Ahead> match;
  {
    // The lock covers only search and removal, so a slow join does not hold up other callers.
    // Removing one entry per request lets a file listed twice serve two requests.
    std::lock_guard lock(_mutex);
    const auto it = std::find_if(_ahead.begin(), _ahead.end(), [&](const std::unique_ptr<Ahead>& ahead) {
      return std::equal(bytes.begin(), bytes.end(), ahead->bytes.begin(), ahead->bytes.end());
    });
    if (it != _ahead.end()) {
      match = std::move(*it);
      _ahead.erase(it);
    }
  }
  return match;
}

bool DecodeAheadImageCodec::SavePng(const engine::Image& image, const std::string& path) {
  return _inner->SavePng(image, path);
}

int DecodeAheadImageCodec::PendingCount() const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(_ahead.size());
}

}  // namespace backend
