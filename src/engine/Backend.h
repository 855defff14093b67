#pragma once
// The narrow interfaces through which the engine talks to the platform. The SDL backend and the
// headless backend implement them; main.cpp picks one. Nothing above src/backend/ knows SDL.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Input;

// Monotonic time source. Real in the SDL backend; virtual (a fixed step per frame) headless.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double NowSecs() = 0;  // seconds since the clock was made
  // Called once at the start of every frame (a virtual clock advances here).
  virtual void BeginFrame() {}
};

// The window (or its headless stand-in), events and desktop services.
class Platform {
 public:
  virtual ~Platform() = default;
  // Feeds this frame's events (pointer, keys, text, resize, quit) into `input`.
  virtual void PollEvents(Input& input) = 0;
  virtual Vector2 ScreenSizePx() const = 0;
  virtual float Dpi() const = 0;
  // Screen sleep: -1 never sleep, -2 follow the system setting, else seconds.
  virtual void SetSleepTimeout(int timeout) = 0;
  // Opens an http, https or mailto link with the desktop's opener (an argument vector, never a
  // shell). False when nothing could be started.
  virtual bool OpenUrl(std::string_view url) = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual bool QuitRequested() const = 0;

  // The window filling its display, or not; a platform without a window has none of it (the
  // headless one records the state asked for).
  virtual void SetFullscreen(bool /*on*/) {}
  virtual bool IsFullscreen() const { return false; }
  // The window's position on the desktop and its size, in window units, as they are when it is
  // not fullscreen; none without a window. Setting them keeps the window on a display.
  virtual std::optional<RectInt> WindowBounds() const { return std::nullopt; }
  virtual void SetWindowBounds(const RectInt& /*bounds*/) {}
  // True once after the window system lost the window's pixels (uncovered, restored): the next
  // frame is drawn even when nothing in it changed.
  virtual bool TakeScreenLost() { return false; }
  // Brings the window to the front of the desktop (restored first when it was minimised).
  virtual void RaiseWindow() {}
};

using TextureId = std::uint32_t;  // 0 = none / the screen

struct Vertex {
  Vector2 positionPx;  // screen pixels, origin top-left, y down
  Color color;
  Vector2 uv;  // texture coordinates, origin top-left
};

enum class BlendMode { Alpha, Additive, None };

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual TextureId CreateTexture(const Image& image, bool linearFilter = true) = 0;
  virtual TextureId CreateRenderTarget(int widthPx, int heightPx) = 0;
  virtual void UpdateTexture(TextureId texture, const Image& image) = 0;
  // A texture of widthPx x heightPx whose every pixel `write` sets in place, in the texture's own
  // memory where the renderer allows it (a decoder writes the picture where it is drawn from,
  // with no upload copy). 0 when `write` returns false. By default through an Image and
  // CreateTexture.
  virtual TextureId CreateTextureInPlace(int widthPx, int heightPx, bool linearFilter,
                                         const std::function<bool(const PixelRows&)>& write) {
    Image image;
    image.ResizeForWriting(widthPx, heightPx);
    return write(PixelRows::Of(image)) ? CreateTexture(image, linearFilter) : 0;
  }
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual Vector2 OutputSizePx() const = 0;

  virtual void BeginFrame() = 0;
  virtual void SetTarget(TextureId target) = 0;  // 0 = the screen
  virtual void Clear(Color color) = 0;
  virtual void SetClipRect(std::optional<RectInt> clipPx) = 0;  // in target pixels, top-left
  // Draws textured triangles (texture 0 = plain colour).
  virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                             BlendMode blend = BlendMode::Alpha) = 0;
  virtual void EndFrame() = 0;  // presents
  // The last finished frame of the screen.
  virtual bool ReadPixels(Image& out) = 0;
};

class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  // Decodes JPEG, PNG or WebP bytes; false when they are not a picture.
  virtual bool Decode(std::span<const std::uint8_t> bytes, Image& out) = 0;
  // Decodes into `rows` (a texture's pixels, of the size the picture's header claims); false when
  // the bytes are no picture of that size. By default through an Image.
  virtual bool DecodeInto(std::span<const std::uint8_t> bytes, const PixelRows& rows) {
    Image image;
    return Decode(bytes, image) && CopyInto(image, rows);
  }
  virtual bool SavePng(const Image& image, const std::string& path) = 0;
};

struct TextStyle {
  std::string fontPath;  // a font file
  int sizePx = 32;
  int wrapWidthPx = 0;  // 0: one line per text line
  enum class Align { Left, Center, Right } align = Align::Left;
  int outlinePx = 0;
  Color outlineColor = Color::Black();
  bool operator==(const TextStyle&) const = default;
};

// A key that tells rasterised texts apart by everything that changes their pixels: each field
// of the style, then the text itself (caches of rasterised texts are keyed by it).
inline std::string TextRasterKey(const TextStyle& style, std::string_view utf8) {
  std::string key = style.fontPath;
  for (int v : {style.sizePx, style.wrapWidthPx, static_cast<int>(style.align), style.outlinePx})
    key += '|' + std::to_string(v);
  const Color& c = style.outlineColor;
  for (float v : {c.r, c.g, c.b, c.a}) key += '|' + std::to_string(v);
  key += '\0';
  key += utf8;
  return key;
}

class FontRasterizer {
 public:
  virtual ~FontRasterizer() = default;
  // Renders UTF-8 text in white (tinted when drawn) with its outline, if any; false on failure.
  virtual bool Rasterize(const TextStyle& style, std::string_view utf8, Image& out) = 0;
  virtual Vector2 Measure(const TextStyle& style, std::string_view utf8) = 0;
};

// Decoded sound, owned by an AudioClip.
class AudioData {
 public:
  virtual ~AudioData() = default;
  virtual float LengthSecs() const = 0;
};

using VoiceId = std::uint32_t;  // 0 = none

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Decodes OGG Vorbis or WAV; nullptr when the bytes are no sound.
  virtual std::shared_ptr<AudioData> Decode(std::span<const std::uint8_t> bytes) = 0;
  virtual VoiceId Play(const std::shared_ptr<AudioData>& data, float volume, float pitch, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Playback position in seconds (for a source's time).
  virtual float PositionSecs(VoiceId voice) const = 0;
  virtual void SetPaused(bool paused) = 0;
  // Whether sounds reach a speaker: false when no output could be opened and sounds play
  // silently; empty while that is not known yet. Never waits for the output.
  virtual std::optional<bool> HasOutput() const { return true; }
  // Called once, when nothing will play, decode or let go of a sound any more (the backend is
  // going): a device whose close waits may start closing, and finishes in its destructor.
  virtual void BeginClosing() {}
};

// Everything a backend provides. Any member may be null in unit tests.
struct Backend {
  Backend() = default;
  Backend(Backend&&) = default;
  Backend& operator=(Backend&&) = default;
  // The sound output closes while the window goes: both wait on others (the output's mixing
  // thread, the window system), and side by side the quit waits for the longer only.
  ~Backend() {
    if (audio) audio->BeginClosing();
    fonts.reset();
    images.reset();
    renderer.reset();
    platform.reset();
    audio.reset();
  }

  std::unique_ptr<Clock> clock;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<ImageCodec> images;
  std::unique_ptr<FontRasterizer> fonts;
  std::unique_ptr<AudioDevice> audio;
};

}  // namespace engine
