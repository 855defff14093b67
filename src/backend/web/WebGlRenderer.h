#pragma once
// The engine's Renderer over WebGL 1 (OpenGL ES 2): textured triangles with their vertices'
// colours, offscreen targets (framebuffers), clip rectangles (scissor) and the blend modes of
// SDL's renderer on the desktop, with straight alpha: alpha blending, additive, none.
// The canvas keeps its last frame: a frame that draws nothing leaves it on screen.
#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"

namespace backend {

class WebGlRenderer final : public engine::Renderer {
 public:
  // Null (and an error line) when the canvas gives no WebGL context.
  static std::unique_ptr<WebGlRenderer> Create(const std::string& canvasSelector,
                                               std::function<engine::Vector2()> screenSizePx);
  ~WebGlRenderer() override;
  WebGlRenderer(const WebGlRenderer&) = delete;
  WebGlRenderer& operator=(const WebGlRenderer&) = delete;

  engine::TextureId CreateTexture(const engine::Image& image, bool linearFilter) override;
  engine::TextureId CreateRenderTarget(int widthPx, int heightPx, bool opaque) override;
  void UpdateTexture(engine::TextureId texture, const engine::Image& image) override;
  void DestroyTexture(engine::TextureId texture) override;
  engine::Vector2 OutputSizePx() const override { return _screenSizePx(); }

  void BeginFrame() override;
  void SetTarget(engine::TextureId target) override;
  void Clear(engine::Color color) override;
  void SetClipRect(std::optional<engine::RectInt> clipPx) override;
  void DrawTriangles(engine::TextureId texture, std::span<const engine::Vertex> vertices, std::span<const int> indices,
                     engine::BlendMode blend) override;
  void EndFrame() override {}
  bool ReadPixels(engine::Image& out) override;

 private:
  struct Entry {
    GLuint texture = 0;
    GLuint framebuffer = 0;  // render targets only
    int widthPx = 0;
    int heightPx = 0;
  };
  WebGlRenderer(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, std::function<engine::Vector2()> screenSizePx);
  bool BuildProgram();
  void ApplyTargetSize();
  void ApplyClip();

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context;
  std::function<engine::Vector2()> _screenSizePx;
  std::unordered_map<engine::TextureId, Entry> _textures;
  engine::TextureId _nextId = 1;
  engine::TextureId _target = 0;
  int _targetWidthPx = 1;
  int _targetHeightPx = 1;
  std::optional<engine::RectInt> _clip;
  GLuint _program = 0;
  GLuint _white = 0;  // the texture of plain colours
  GLuint _vertexBuffer = 0;
  GLuint _indexBuffer = 0;
  GLint _targetSizeUniform = -1;
  GLint _flipUniform = -1;
  std::vector<GLushort> _shortIndices;  // reused by every draw
  std::vector<int> _allIndices;
  bool _wideIndices = false;  // 32-bit indices (OES_element_index_uint)
};

}  // namespace backend
