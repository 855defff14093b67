#pragma once
// The render commands of one frame (targets, clip rectangles, clears, textured triangles), kept
// so that a frame equal to the last one presented is neither rasterised nor presented again.
//
// Renderables draw into a recording as into any Renderer; texture calls go straight through to
// the output renderer. A recording is also stamped with what changes pixels without changing
// commands: the output renderer, its size and the texture generation (every texture made or
// freed). Recording reuses its buffers, so a steady frame allocates nothing.
//
// An offscreen target keeps its pixels from one frame to the next, so a frame that draws into
// a target exactly what the last presented frame drew there (same commands, same stamp, and
// every target it draws from unchanged as well) leaves that target as it is: while the slide
// show blends two finished views, only the blend itself is drawn.
#include <cstdint>
#include <vector>

#include "engine/Backend.h"

namespace engine {

class FrameRecording final : public Renderer {
 public:
  // Empties the recording for a frame drawn to `output`, stamped with `textureGeneration`.
  void Start(Renderer& output, std::uint64_t textureGeneration);
  // True when both recordings would draw the same pixels (same stamp, same commands).
  bool SameFrameAs(const FrameRecording& other) const;
  // Draws the recorded frame on the output renderer and presents it. `previous` is the frame
  // presented last, whose offscreen targets are still on the renderer: a target this frame draws
  // exactly as `previous` did is left as it is. Null: everything is drawn.
  void Present(const FrameRecording* previous);

  TextureId CreateTexture(const Image& image, bool linearFilter) override;
  TextureId CreateRenderTarget(int widthPx, int heightPx, bool opaque) override;
  void UpdateTexture(TextureId texture, const Image& image) override;
  TextureId CreateTextureInPlace(int widthPx, int heightPx, bool linearFilter, bool opaque,
                                 const std::function<bool(const PixelRows&)>& write) override;
  void DestroyTexture(TextureId texture) override;
  Vector2 OutputSizePx() const override;

  void BeginFrame() override {}
  void SetTarget(TextureId target) override;
  void Clear(Color color) override;
  void SetClipRect(std::optional<RectInt> clipPx) override;
  void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend) override;
  void EndFrame() override {}
  bool ReadPixels(Image& out) override;

 private:
  struct Command {
    enum class Kind : std::uint8_t { Target, Clip, NoClip, Clear, Draw };
    Kind kind = Kind::Draw;
    BlendMode blend = BlendMode::Alpha;
    TextureId texture = 0;  // the target of Target, the picture of Draw
    RectInt clip;
    Color color;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool operator==(const Command&) const = default;
  };

  // The commands from one Target command to the next, and whether Present draws them (a target
  // left as it is gets only the Target and clip commands, which set the renderer's state).
  struct Segment {
    TextureId target = 0;
    std::uint32_t firstCommand = 0;
    std::uint32_t endCommand = 0;
    bool draw = true;
  };
  bool SameStamp(const FrameRecording& other) const;
  bool SameCommands(const Segment& mine, const FrameRecording& other, const Segment& theirs) const;
  void FindSegments();
  void MarkTargetsToDraw(const FrameRecording* previous);

  Renderer* _output = nullptr;
  Vector2 _outputSizePx;
  std::uint64_t _textureGeneration = 0;
  std::vector<Command> _commands;
  std::vector<Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<Segment> _segments;  // of the last Present
};

}  // namespace engine
