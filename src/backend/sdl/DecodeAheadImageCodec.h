#pragma once
// An image codec that starts decoding a list of picture files on worker threads as soon as it is
// made, and hands each result out when the same bytes are decoded later; any other bytes are
// decoded at once by the inner codec. Start-up uses it to decode the first screen's pictures
// while the window and the renderer are being made. A file listed twice is decoded twice (once
// for each time it will be asked for); results nobody asks for are kept until the codec goes.
// The workers are SDL threads, so that SDL frees what it keeps per thread when each one ends.
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Backend.h"

struct SDL_Thread;

namespace backend {

class DecodeAheadImageCodec final : public engine::ImageCodec {
 public:
  // `inner` must decode safely on several threads at once.
  DecodeAheadImageCodec(std::unique_ptr<engine::ImageCodec> inner, const std::vector<std::filesystem::path>& files);
  // Waits for the decodes still running.
  ~DecodeAheadImageCodec() override;
  DecodeAheadImageCodec(const DecodeAheadImageCodec&) = delete;
  DecodeAheadImageCodec& operator=(const DecodeAheadImageCodec&) = delete;

  bool Decode(std::span<const std::uint8_t> bytes, engine::Image& out) override;
  // A picture decoded ahead is copied into the rows; any other is decoded into them.
  bool DecodeInto(std::span<const std::uint8_t> bytes, const engine::PixelRows& rows) override;
  bool SavePng(const engine::Image& image, const std::string& path) override;

  int PendingCount() const;  // listed pictures not handed out yet

 private:
  struct Ahead {
    std::vector<std::uint8_t> bytes;
    engine::Image image;
    bool decoded = false;
    SDL_Thread* worker = nullptr;  // until joined
    DecodeAheadImageCodec* codec = nullptr;
  };
  static int DecodeOnWorker(void* ahead);
  static void Join(Ahead& ahead);
  std::unique_ptr<Ahead> Take(std::span<const std::uint8_t> bytes);  // the listed picture of these bytes, if any
  std::unique_ptr<engine::ImageCodec> _inner;
  mutable std::mutex _mutex;
  std::vector<std::unique_ptr<Ahead>> _ahead;
};

}  // namespace backend
