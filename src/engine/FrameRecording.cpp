/*
 * Records render calls as a list of commands, with their vertices and indices in two shared
 * buffers, and replays them later on the output renderer. Start comes first, since it sets the
 * renderer that texture calls are forwarded to; the drawing calls then append, and SameFrameAs can
 * compare the result with another recording. Present cuts the commands into segments, one per
 * stretch of drawing to a target, decides which of them need drawing, and replays the list in its
 * recorded order. The segments stay behind afterwards, because the next frame's Present reads them
 * from the recording passed as `previous`.
 */
#include "engine/FrameRecording.h"

#include <cstring>

namespace engine {

// Keeps a pointer to `output`, which must stay valid until Present and for the texture calls in
// between. The old segments remain until Present rebuilds them.
void FrameRecording::Start(Renderer& output, std::uint64_t textureGeneration) {
  _output = &output;
  _outputSizePx = output.OutputSizePx();
  _textureGeneration = textureGeneration;
  _commands.clear();
  _vertices.clear();
  _indices.clear();
}

// Whole commands are compared, buffer offsets included. The size check comes before memcmp so that
// it cannot read past the shorter buffer.
bool FrameRecording::SameFrameAs(const FrameRecording& other) const {
  // Vertices compare bytewise: a -0 against a 0 only costs a redraw.
  return SameStamp(other) && _commands == other._commands &&
         _indices == other._indices && _vertices.size() == other._vertices.size() &&
         (_vertices.empty() || std::memcmp(_vertices.data(), other._vertices.data(), _vertices.size() * sizeof(Vertex)) == 0);
}

bool FrameRecording::SameStamp(const FrameRecording& other) const {
  return _output == other._output && _outputSizePx == other._outputSizePx &&
         _textureGeneration == other._textureGeneration;
}

// Walks both segments in step. A quad at vertex 8 here and at vertex 4 there still matches if its
// bytes are equal, so a change in an earlier segment does not force this one to be drawn.
bool FrameRecording::SameCommands(const Segment& mine, const FrameRecording& other, const Segment& theirs) const {
  if (mine.endCommand - mine.firstCommand != theirs.endCommand - theirs.firstCommand) return false;
  for (std::uint32_t i = mine.firstCommand, j = theirs.firstCommand; i < mine.endCommand; ++i, ++j) {
    const Command& a = _commands[i];
    const Command& b = other._commands[j];
    // Where the vertices sit in the buffers may differ; what they are may not.
    if (a.kind != b.kind || a.blend != b.blend || a.texture != b.texture || !(a.clip == b.clip) ||
        !(a.color == b.color) || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
      return false;
    if (a.kind != Command::Kind::Draw) continue;
    // With no vertices, firstVertex may equal the buffer's size, and indexing there would be out
    // of range.
    if (a.vertexCount > 0 &&
        std::memcmp(&_vertices[a.firstVertex], &other._vertices[b.firstVertex], a.vertexCount * sizeof(Vertex)) != 0)
      return false;
    if (a.indexCount > 0 &&
        std::memcmp(&_indices[a.firstIndex], &other._indices[b.firstIndex], a.indexCount * sizeof(int)) != 0)
      return false;
  }
  return true;
}

// Ends are exclusive, and commands before the first Target count as target 0. Clear, Target 5,
// Draw, Target 0, Draw gives target 0 at [0,1), target 5 at [1,3) and target 0 at [3,5).
void FrameRecording::FindSegments() {
  _segments.clear();
  for (std::uint32_t i = 0; i < _commands.size(); ++i) {
    if (_segments.empty() || _commands[i].kind == Command::Kind::Target) {
      if (!_segments.empty()) _segments.back().endCommand = i;
      const TextureId target = _commands[i].kind == Command::Kind::Target ? _commands[i].texture : 0;
      _segments.push_back({target, i, i, true});
    }
  }
  if (!_segments.empty()) _segments.back().endCommand = static_cast<std::uint32_t>(_commands.size());
}

void FrameRecording::MarkTargetsToDraw(const FrameRecording* previous) {
  if (!previous || !SameStamp(*previous)) return;  // every segment is drawn
  // A target's n-th segment is compared with its n-th segment of the previous frame.
  for (size_t s = 0; s < _segments.size(); ++s) {
    Segment& segment = _segments[s];
    if (segment.target == 0) continue;  // the screen is drawn whole
    // For targets 5, 0, 5 the third segment has occurrence 1, so the search below passes over the
    // previous frame's first segment of target 5 and takes its second.
    int occurrence = 0;
    for (size_t e = 0; e < s; ++e) occurrence += _segments[e].target == segment.target;
    const Segment* theirs = nullptr;
    for (const Segment& p : previous->_segments)
      if (p.target == segment.target && occurrence-- == 0) {
        theirs = &p;
        break;
      }
    segment.draw = !theirs || !SameCommands(segment, *previous, *theirs);
  }
  // A target drawn again is drawn whole; so is one that draws from a target drawn again.
  auto drawsTarget = [this](TextureId target) {
    for (const Segment& s : _segments)
      if (s.target == target && s.draw) return true;
    return false;
  };
  // Repeats until a pass changes nothing, because a segment may depend on a later one. If 9 draws
  // from 7, 7 from 5, and 5 changed, in that order, the first pass marks 7 and the second marks 9.
  // Flags only turn from false to true, so the loop ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (Segment& segment : _segments) {
      if (segment.draw) continue;
      bool draw = drawsTarget(segment.target);
      for (std::uint32_t i = segment.firstCommand; i < segment.endCommand && !draw; ++i)
        draw = _commands[i].kind == Command::Kind::Draw && _commands[i].texture != 0 && drawsTarget(_commands[i].texture);
      if (draw) segment.draw = changed = true;
    }
  }
}

void FrameRecording::Present(const FrameRecording* previous) {
  FindSegments();
  MarkTargetsToDraw(previous);
  Renderer& out = *_output;
  out.BeginFrame();
  for (const Segment& segment : _segments) {
    for (std::uint32_t i = segment.firstCommand; i < segment.endCommand; ++i) {
      const Command& c = _commands[i];
      switch (c.kind) {
        case Command::Kind::Target: out.SetTarget(c.texture); break;
        case Command::Kind::Clip: out.SetClipRect(c.clip); break;
        case Command::Kind::NoClip: out.SetClipRect(std::nullopt); break;
        case Command::Kind::Clear:
          if (segment.draw) out.Clear(c.color);
          break;
        case Command::Kind::Draw:
          if (segment.draw)
            out.DrawTriangles(c.texture, std::span(_vertices).subspan(c.firstVertex, c.vertexCount),
                              std::span(_indices).subspan(c.firstIndex, c.indexCount), c.blend);
          break;
      }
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
// The size read in Start, so it stays the same for the whole recording.
Vector2 FrameRecording::OutputSizePx() const { return _outputSizePx; }
// Reads from the output renderer, so commands still waiting for Present are not in the result.
bool FrameRecording::ReadPixels(Image& out) { return _output->ReadPixels(out); }

// Fields a command does not use keep their defaults, so comparing whole commands is exact.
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

// Copies the spans, so the caller may reuse its arrays at once. Offsets are stored instead of
// pointers because the buffers can move as they grow. After one quad of 4 vertices and 6 indices,
// the next draw starts at vertex 4 and index 6; its indices are kept as given, since Present
// passes them with the same vertices.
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
