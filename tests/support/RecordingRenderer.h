#pragma once
// A renderer for unit tests and benchmarks that draws nothing and records every call: textures
// made and destroyed, clip rectangles, and each DrawTriangles with its texture, vertices and
// indices, so that tests can check what was drawn, in which order and where.
#include <map>
#include <optional>
#include <vector>

#include "engine/Backend.h"

namespace testing_support {

class RecordingRenderer final : public engine::Renderer {
 public:
  struct Draw {
    engine::TextureId texture = 0;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
    std::optional<engine::RectInt> clip;  // the clip rectangle in force
    engine::BlendMode blend = engine::BlendMode::Alpha;
    engine::TextureId target = 0;  // drawn into (0: the screen)
  };

  explicit RecordingRenderer(engine::Vector2 sizePx = {1280, 720}) : outputSizePx(sizePx) {}

  engine::TextureId CreateTexture(const engine::Image& image, bool) override {
    const engine::TextureId id = _nextId++;
    textureSizes[id] = {static_cast<float>(image.width), static_cast<float>(image.height)};
    ++texturesCreated;
    return id;
  }
  engine::TextureId CreateRenderTarget(int widthPx, int heightPx, bool) override {
    if (!renderTargets) return 0;
    const engine::TextureId id = _nextId++;
    textureSizes[id] = {static_cast<float>(widthPx), static_cast<float>(heightPx)};
    return id;
  }
  void UpdateTexture(engine::TextureId, const engine::Image&) override {}
  void DestroyTexture(engine::TextureId texture) override {
    textureSizes.erase(texture);
    ++texturesDestroyed;
  }
  engine::Vector2 OutputSizePx() const override { return outputSizePx; }

  void BeginFrame() override {
    _target = 0;
    draws.clear();
    drawCalls = 0;
    ++frames;
  }
  void SetTarget(engine::TextureId target) override { _target = target; }
  void Clear(engine::Color) override {}
  void SetClipRect(std::optional<engine::RectInt> clipPx) override { _clip = clipPx; }
  void DrawTriangles(engine::TextureId texture, std::span<const engine::Vertex> vertices, std::span<const int> indices,
                     engine::BlendMode blend) override {
    ++drawCalls;
    if (recordDraws)
      draws.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, _clip, blend, _target});
  }
  void EndFrame() override {}
  bool ReadPixels(engine::Image&) override { return false; }

  engine::Vector2 outputSizePx;
  bool recordDraws = true;  // off: only count (benchmarks)
  bool renderTargets = true;  // off: a renderer that cannot draw into textures
  std::vector<Draw> draws;  // of the last frame
  int drawCalls = 0;        // of the last frame
  std::map<engine::TextureId, engine::Vector2> textureSizes;
  int texturesCreated = 0;
  int texturesDestroyed = 0;
  int frames = 0;

 private:
  engine::TextureId _nextId = 1;
  std::optional<engine::RectInt> _clip;
  engine::TextureId _target = 0;
};

}  // namespace testing_support
