#include "engine/FrameRecording.h"

#include <cstring>

namespace engine {

void FrameRecording::Start(Renderer& output, std::uint64_t textureGeneration) {
  _output = &output;
  _outputSizePx = output.OutputSizePx();
  _textureGeneration = textureGeneration;
  _commands.clear();
  _vertices.clear();
  _indices.clear();
}

bool FrameRecording::SameFrameAs(const FrameRecording& other) const {
  // Vertices compare bytewise: a -0 against a 0 only costs a redraw.
  return _output == other._output && _outputSizePx == other._outputSizePx &&
         _textureGeneration == other._textureGeneration && _commands == other._commands &&
         _indices == other._indices && _vertices.size() == other._vertices.size() &&
         (_vertices.empty() || std::memcmp(_vertices.data(), other._vertices.data(), _vertices.size() * sizeof(Vertex)) == 0);
}

void FrameRecording::Present() const {
  Renderer& out = *_output;
  out.BeginFrame();
  for (const Command& c : _commands) {
    switch (c.kind) {
      case Command::Kind::Target: out.SetTarget(c.texture); break;
      case Command::Kind::Clip: out.SetClipRect(c.clip); break;
      case Command::Kind::NoClip: out.SetClipRect(std::nullopt); break;
      case Command::Kind::Clear: out.Clear(c.color); break;
      case Command::Kind::Draw:
        out.DrawTriangles(c.texture, std::span(_vertices).subspan(c.firstVertex, c.vertexCount),
                          std::span(_indices).subspan(c.firstIndex, c.indexCount), c.blend);
        break;
    }
  }
  out.EndFrame();
}

TextureId FrameRecording::CreateTexture(const Image& image, bool linearFilter) {
  return _output->CreateTexture(image, linearFilter);
}
TextureId FrameRecording::CreateRenderTarget(int widthPx, int heightPx, bool opaque) {
  return _output->CreateRenderTarget(widthPx, heightPx, opaque);
}
TextureId FrameRecording::CreateTextureInPlace(int widthPx, int heightPx, bool linearFilter, bool opaque,
                                               const std::function<bool(const PixelRows&)>& write) {
  return _output->CreateTextureInPlace(widthPx, heightPx, linearFilter, opaque, write);
}
void FrameRecording::UpdateTexture(TextureId texture, const Image& image) { _output->UpdateTexture(texture, image); }
void FrameRecording::DestroyTexture(TextureId texture) { _output->DestroyTexture(texture); }
Vector2 FrameRecording::OutputSizePx() const { return _outputSizePx; }
bool FrameRecording::ReadPixels(Image& out) { return _output->ReadPixels(out); }

void FrameRecording::SetTarget(TextureId target) {
  Command command;
  command.kind = Command::Kind::Target;
  command.texture = target;
  _commands.push_back(command);
}

void FrameRecording::Clear(Color color) {
  Command command;
  command.kind = Command::Kind::Clear;
  command.color = color;
  _commands.push_back(command);
}

void FrameRecording::SetClipRect(std::optional<RectInt> clipPx) {
  Command command;
  command.kind = clipPx ? Command::Kind::Clip : Command::Kind::NoClip;
  command.clip = clipPx.value_or(RectInt{});
  // Renderables set the clip before each draw; a repeat changes nothing.
  if (!_commands.empty() && _commands.back() == command) return;
  _commands.push_back(command);
}

void FrameRecording::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                   BlendMode blend) {
  Command command;
  command.kind = Command::Kind::Draw;
  command.blend = blend;
  command.texture = texture;
  command.firstVertex = static_cast<std::uint32_t>(_vertices.size());
  command.vertexCount = static_cast<std::uint32_t>(vertices.size());
  command.firstIndex = static_cast<std::uint32_t>(_indices.size());
  command.indexCount = static_cast<std::uint32_t>(indices.size());
  _commands.push_back(command);
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  _indices.insert(_indices.end(), indices.begin(), indices.end());
}

}  // namespace engine
