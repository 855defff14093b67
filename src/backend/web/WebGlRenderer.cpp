/*
 * Draws the engine's coloured, textured triangles with one shader program, one vertex buffer and
 * one index buffer, which BuildProgram binds once and which then stay bound. Create makes the
 * context current and builds the program before it hands the renderer out. Textures and render
 * targets share one table of ids; an entry with a framebuffer can be drawn into, and id 0 means no
 * texture, or the screen as target. Each change of target sets the framebuffer, then the size,
 * then the scissor, because the scissor's place depends on the target's height.
 */
#include "backend/web/WebGlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/Log.h"

namespace backend {
namespace {

// Positions in target pixels from the top-left; `flip` turns y up for the screen, whose rows run
// from the bottom, and leaves framebuffers with their first row on top, as uploaded pictures are.
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec4 color;
attribute vec2 uv;
uniform vec2 targetSize;
uniform float flip;
varying vec4 vColor;
varying vec2 vUv;
void main() {
  vec2 ndc = position / targetSize * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, ndc.y * flip, 0.0, 1.0);
  vColor = color;
  vUv = uv;
}
)";

// The vertex colour multiplies the picture's. Untextured triangles take the same path with a white
// texel, which leaves their colour as it is.
constexpr const char* FRAGMENT_SHADER = R"(
precision mediump float;
uniform sampler2D picture;
varying vec4 vColor;
varying vec2 vUv;
void main() { gl_FragColor = texture2D(picture, vUv) * vColor; }
)";

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    engine::Log::Error(std::string("Error: a WebGL shader does not compile: ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Null pixels reserve storage without supplying a picture, as CreateRenderTarget needs. Clamped
// edges and filters without mipmaps are also what WebGL 1 demands of textures whose sides are not
// powers of two. The new texture is left bound.
GLuint MakeTexture(int widthPx, int heightPx, const void* pixels, bool linear) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, widthPx, heightPx, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

}  // namespace

std::unique_ptr<WebGlRenderer> WebGlRenderer::Create(const std::string& canvasSelector,
                                                     std::function<engine::Vector2()> screenSizePx) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;  // the page behind never shows through
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  // The canvas keeps its frame: a frame that draws nothing new leaves it as it is (on screen and
  // for ReadPixels), whatever the page around it does.
  attributes.preserveDrawingBuffer = EM_TRUE;
  attributes.majorVersion = 1;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvasSelector.c_str(), &attributes);
  if (context <= 0) {
    engine::Log::Error("Error: this browser gives the page no WebGL (" + std::to_string(context) + ")");
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  std::unique_ptr<WebGlRenderer> renderer(new WebGlRenderer(context, std::move(screenSizePx)));
  // On failure the unique_ptr destroys the renderer, and the context goes with it.
  if (!renderer->BuildProgram()) return nullptr;
  return renderer;
}

WebGlRenderer::WebGlRenderer(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, std::function<engine::Vector2()> screenSizePx)
    : _context(context), _screenSizePx(std::move(screenSizePx)) {
  // WebGL 1 takes 32-bit indices only with this extension; DrawTriangles consults the answer for
  // batches of more than 65536 vertices.
  _wideIndices = emscripten_webgl_enable_extension(context, "OES_element_index_uint") != 0;
}

// The context goes last, since the deletions before it need it.
WebGlRenderer::~WebGlRenderer() {
  for (auto& [id, entry] : _textures) {
    glDeleteTextures(1, &entry.texture);
    if (entry.framebuffer) glDeleteFramebuffers(1, &entry.framebuffer);
  }
  glDeleteTextures(1, &_white);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteProgram(_program);
  emscripten_webgl_destroy_context(_context);
}

bool WebGlRenderer::BuildProgram() {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX_SHADER);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
  if (!vertex || !fragment) return false;
  _program = glCreateProgram();
  glAttachShader(_program, vertex);
  glAttachShader(_program, fragment);
  // Attribute locations take effect at linking, so they are bound before it; the numbers match the
  // vertex pointers set up below.
  glBindAttribLocation(_program, 0, "position");
  glBindAttribLocation(_program, 1, "color");
  glBindAttribLocation(_program, 2, "uv");
  glLinkProgram(_program);
  // The program keeps its attached shaders alive, so this only gives up the separate hold on them.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &ok);
  if (!ok) {
    engine::Log::Error("Error: the WebGL program does not link");
    return false;
  }
  // Uniforms are set on the program in use. No other program is ever put in use here, so
  // ApplyTargetSize can set its uniforms without selecting this one again.
  glUseProgram(_program);
  _targetSizeUniform = glGetUniformLocation(_program, "targetSize");
  _flipUniform = glGetUniformLocation(_program, "flip");
  glUniform1i(glGetUniformLocation(_program, "picture"), 0);

  // One vertex buffer holds every draw's vertices, as the engine lays them out.
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  // Each attribute pointer remembers the buffer bound at this moment. Later draws refill that same
  // buffer, so the layout need not be set again.
  constexpr auto stride = static_cast<GLsizei>(sizeof(engine::Vertex));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(engine::Vertex, positionPx)));
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(engine::Vertex, color)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(engine::Vertex, uv)));

  const std::uint8_t white[4] = {255, 255, 255, 255};
  _white = MakeTexture(1, 1, white, false);
  glActiveTexture(GL_TEXTURE0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  return true;
}

engine::TextureId WebGlRenderer::CreateTexture(const engine::Image& image, bool linearFilter) {
  // The 0 for an empty image is also what DrawTriangles takes as untextured, so drawing with it
  // gives plain coloured triangles.
  if (image.Empty()) return 0;
  Entry entry;
  entry.texture = MakeTexture(image.width, image.height, image.rgba.data(), linearFilter);
  entry.widthPx = image.width;
  entry.heightPx = image.height;
  const engine::TextureId id = _nextId++;
  _textures[id] = entry;
  return id;
}

engine::TextureId WebGlRenderer::CreateRenderTarget(int widthPx, int heightPx, bool /*opaque*/) {
  if (widthPx <= 0 || heightPx <= 0) return 0;
  Entry entry;
  entry.texture = MakeTexture(widthPx, heightPx, nullptr, true);
  entry.widthPx = widthPx;
  entry.heightPx = heightPx;
  glGenFramebuffers(1, &entry.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, entry.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.texture, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // A new target starts fully transparent. The scissor is switched off first because it limits
    // glClear too, and the clip in force would leave part of the texture uncleared.
    glClearColor(0, 0, 0, 0);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // A target may be created in the middle of drawing, so the framebuffer and scissor in use are
  // put back, also when the new one is incomplete. The viewport and uniforms were not touched.
  glBindFramebuffer(GL_FRAMEBUFFER, _target ? _textures[_target].framebuffer : 0);
  ApplyClip();
  if (!complete) {
    glDeleteFramebuffers(1, &entry.framebuffer);
    glDeleteTextures(1, &entry.texture);
    engine::Log::Error("Error: WebGL cannot draw into a texture of " + std::to_string(widthPx) + "x" +
                       std::to_string(heightPx));
    return 0;
  }
  const engine::TextureId id = _nextId++;
  _textures[id] = entry;
  return id;
}

void WebGlRenderer::UpdateTexture(engine::TextureId texture, const engine::Image& image) {
  auto it = _textures.find(texture);
  if (it == _textures.end() || image.Empty()) return;
  Entry& entry = it->second;
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  // A picture of the same size is written into the existing storage; another size gets new storage
  // under the same texture, so the id and the filter chosen at creation remain.
  if (image.width == entry.widthPx && image.height == entry.heightPx) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    entry.widthPx = image.width;
    entry.heightPx = image.height;
  }
}

void WebGlRenderer::DestroyTexture(engine::TextureId texture) {
  auto it = _textures.find(texture);
  if (it == _textures.end()) return;
  // Done while the entry still exists, so that `_target` never names an erased id; looking such an
  // id up with [] would insert an empty entry.
  if (_target == texture) SetTarget(0);
  glDeleteTextures(1, &it->second.texture);
  if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
  _textures.erase(it);
}

void WebGlRenderer::BeginFrame() {
  // Reset before SetTarget, whose ApplyClip then switches the scissor off. SetTarget also asks for
  // the screen's size again, so a resized canvas is followed from the next frame.
  _clip.reset();
  SetTarget(0);
}

void WebGlRenderer::ApplyTargetSize() {
  if (_target) {
    const Entry& entry = _textures[_target];
    _targetWidthPx = entry.widthPx;
    _targetHeightPx = entry.heightPx;
  } else {
    const engine::Vector2 size = _screenSizePx();
    // Fractions are cut off and a side is at least 1, because the vertex shader divides by the
    // target's size.
    _targetWidthPx = std::max(1, static_cast<int>(size.x));
    _targetHeightPx = std::max(1, static_cast<int>(size.y));
  }
  glViewport(0, 0, _targetWidthPx, _targetHeightPx);
  glUniform2f(_targetSizeUniform, static_cast<float>(_targetWidthPx), static_cast<float>(_targetHeightPx));
  // Position y 0 comes to -1 in the shader: the screen's flip makes it +1, the top edge, while a
  // framebuffer keeps it at its first row.
  glUniform1f(_flipUniform, _target ? 1.0f : -1.0f);
}

void WebGlRenderer::SetTarget(engine::TextureId target) {
  auto it = target ? _textures.find(target) : _textures.end();
  // An unknown id, or a texture without a framebuffer, falls back to the screen. `it` is read
  // below only when the target was accepted.
  _target = it != _textures.end() && it->second.framebuffer ? target : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, _target ? it->second.framebuffer : 0);
  ApplyTargetSize();
  ApplyClip();
}

void WebGlRenderer::ApplyClip() {
  // With an empty clip the scissor is off, which by itself would let everything through; Clear and
  // DrawTriangles test for that case and draw nothing.
  if (!_clip || _clip->Empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // The screen's rows run from the bottom; a framebuffer's first row is the picture's top.
  const int y = _target ? _clip->y : _targetHeightPx - (_clip->y + _clip->height);
  // On a screen 600 pixels high, a clip at y 100 with height 50 gets y 450, counted from the
  // bottom.
  glScissor(_clip->x, y, _clip->width, _clip->height);
}

void WebGlRenderer::SetClipRect(std::optional<engine::RectInt> clipPx) {
  _clip = clipPx;
  ApplyClip();
}

void WebGlRenderer::Clear(engine::Color color) {
  // With a clip that is not empty, the scissor confines the clearing to it.
  if (_clip && _clip->Empty()) return;
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void WebGlRenderer::DrawTriangles(engine::TextureId textureId, std::span<const engine::Vertex> vertices,
                                  std::span<const int> indices, engine::BlendMode blend) {
  if (vertices.empty() || (_clip && _clip->Empty())) return;
  GLuint texture = _white;
  if (textureId) {
    auto it = _textures.find(textureId);
    // A target cannot be read while it is drawn into, which WebGL treats as an error, so such a
    // draw is skipped like one with an unknown id.
    if (it == _textures.end() || textureId == _target) return;
    texture = it->second.texture;
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  switch (blend) {
    case engine::BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has factors of its own so that coverage builds up in a render target: 0.5 over 0.5
      // gives 0.75, where the colour's factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case engine::BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds the colour weighted by its alpha and leaves the target's own alpha unchanged.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case engine::BlendMode::None: glDisable(GL_BLEND); break;
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  // Without indices, every three vertices in a row form a triangle.
  if (indices.empty()) {
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    return;
  }
  // 65536 vertices are numbered 0 to 65535, so their indices still fit in 16 bits. The narrowed
  // copy goes into a member, whose memory is reused from draw to draw.
  if (vertices.size() <= 0x10000) {
    _shortIndices.assign(indices.begin(), indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_shortIndices.size() * sizeof(GLushort)),
                 _shortIndices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_shortIndices.size()), GL_UNSIGNED_SHORT, nullptr);
  } else if (_wideIndices) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  }
}

bool WebGlRenderer::ReadPixels(engine::Image& out) {
  const engine::Vector2 size = _screenSizePx();
  const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
  // The screen is read whatever the current target is; SetTarget below binds that target again.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  engine::Image bottomUp;
  bottomUp.Resize(w, h);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.rgba.data());
  SetTarget(_target);
  out.Resize(w, h);
  const size_t row = static_cast<size_t>(w) * 4;
  // glReadPixels delivers the bottom row first, so rows are copied in reverse: with 3 rows, row 0
  // of the result comes from row 2.
  for (int y = 0; y < h; ++y) std::memcpy(out.Pixel(0, y), bottomUp.Pixel(0, h - 1 - y), row);
  return true;
}

}  // namespace backend
