/*
 * Builds a small scene that exercises the engine without the canvas: a picture, a square that
 * changes colour on a tap, a square that swings sideways and a caption drawn from a font. All four
 * are DemoQuads, which draw themselves each time they are rendered from their public fields, so
 * the other code changes their look just by setting those fields. DemoMover and DemoTapTarget are
 * separate components on the same object as the quad they affect. A missing picture leaves a plain
 * rectangle, and a missing font leaves the caption out.
 */
#include "app/scenes/DemoScene.h"
#include "app/scenes/ProcessServices.h"

#include <array>
#include <cmath>
#include <filesystem>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderable.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace app {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr const char* PICTURE = "AnimalsHome/Images/dog";
// Written without an extension; FontFile adds .ttf when it looks for the bundled file.
constexpr const char* FONT = "Fonts/Andika-Regular";
constexpr const char* SYSTEM_FONT = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

// A flat rectangle of `size` world units around its object, in a colour or a tinted picture.
class DemoQuad : public engine::Renderable {
 public:
  Color color = Color::White();
  std::shared_ptr<engine::Texture> texture;
  Vector2 size{1, 1};
  int order = 0;

  std::string_view TypeName() const override { return "DemoQuad"; }
  // The first number is the same for all quads, so `order` alone ranks them: 0 for the picture and
  // the tap square, 1 for the mover, 2 for the caption.
  SortKey GetSortKey() const override { return {0, order}; }

  void Render(engine::RenderContext& ctx) override {
    const engine::Transform& t = GetTransform();
    const float w = size.x / 2, h = size.y / 2;
    // The corners run from the top left through top right and bottom right to bottom left, and UV
    // follows the same order with v growing downwards. Reordering one list alone would twist or
    // flip the picture.
    const std::array<Vector3, 4> corners{Vector3{-w, h}, Vector3{w, h}, Vector3{w, -h}, Vector3{-w, -h}};
    static constexpr std::array<Vector2, 4> UV{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    std::array<engine::Vertex, 4> vertices;
    for (size_t i = 0; i < 4; ++i) vertices[i] = {ctx.WorldToPixel(t.TransformPoint(corners[i])), color, UV[i]};
    // Two triangles that share the diagonal from the top left to the bottom right corner.
    static constexpr std::array<int, 6> INDICES{0, 1, 2, 0, 2, 3};
    // Texture id 0 stands for no texture, so the quad shows its plain colour.
    ctx.renderer.DrawTriangles(texture ? texture->Id() : 0, vertices, INDICES, engine::BlendMode::Alpha);
  }
};

// Swings its object from side to side, one frame at a time.
class DemoMover : public engine::Component {
 public:
  float rangeX = 6;
  float periodSecs = 4;

  std::string_view TypeName() const override { return "DemoMover"; }

 protected:
  void Start() override { StartSequence(Swing()); }

 private:
  // Runs for as long as the sequence is kept going. Only x is animated; y and z stay as they were
  // when Start ran.
  engine::Sequence Swing() {
    const Vector3 start = GetTransform().LocalPosition();
    float elapsed = 0;
    while (true) {
      // Hands control back once a frame; without it this endless loop would never return.
      co_await engine::NextFrame();
      elapsed += engine::Time::DeltaTime();
      // A sine around x 0, not around the starting x. With a range of 6 and a period of 4 seconds,
      // x is 6 after 1 second, 0 after 2 and -6 after 3. `periodSecs` is a divisor and must not be
      // zero.
      const float x = rangeX * std::sin(elapsed / periodSecs * 2 * 3.14159265f);
      GetTransform().SetLocalPosition({x, start.y, start.z});
    }
  }
};

// A tap on the object's collider (press and release over it) logs and changes its colour.
class DemoTapTarget : public engine::Component {
 public:
  std::array<Color, 2> colors{Color::Rgb8(76, 175, 80), Color::Rgb8(255, 152, 0)};

  std::string_view TypeName() const override { return "DemoTapTarget"; }

 protected:
  void Update() override {
    const engine::Input& input = engine::Input::Current();
    for (int i = 0; i < input.TouchCount(); ++i) {
      const engine::Touch& touch = input.GetTouch(i);
      // The press is remembered because the release usually comes in a later frame; a tap needs
      // both over the collider.
      if (touch.phase == engine::Touch::Phase::Began) _pressedOnMe = Hits(touch.position);
      if (touch.phase != engine::Touch::Phase::Ended || !_pressedOnMe || !Hits(touch.position)) continue;
      _pressedOnMe = false;
      engine::Log::Info("Demo: tapped");
      // Wraps round, so with two colours the index goes 0, 1, 0. It starts at 0, which is why the
      // scene gives the quad `colors[0]` first.
      _colorIndex = (_colorIndex + 1) % colors.size();
      if (auto* quad = GetComponent<DemoQuad>()) quad->color = colors[_colorIndex];
    }
  }

 private:
  // False without a main camera, and also when the ray reports a collider of another object. `hit`
  // is read only after Raycast has returned true.
  bool Hits(Vector2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    engine::RaycastHit hit;
    return camera && engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit) && &hit.collider->Owner() == &Owner();
  }
  bool _pressedOnMe = false;
  size_t _colorIndex = 0;
};

DemoQuad* AddQuad(engine::Scene& scene, std::string name, Vector3 at, Vector2 size, Color color) {
  engine::SceneObject* object = scene.CreateObject(std::move(name));
  object->GetTransform().SetLocalPosition(at);
  auto* quad = object->AddComponent<DemoQuad>();
  quad->size = size;
  quad->color = color;
  return quad;
}

// Prefers the font among the resources and falls back to the system path without checking it; if
// that file is missing too, it is left to Rasterize to fail.
std::string FontFile(engine::ResourceStore& resources) {
  const std::filesystem::path bundled = resources.Root() / (std::string(FONT) + ".ttf");
  std::error_code error;
  // The overload with an error code reports a path that cannot be examined as false instead of
  // throwing.
  return std::filesystem::is_regular_file(bundled, error) ? bundled.string() : SYSTEM_FONT;
}

// Gives up without a caption when the backend has no font rasterizer or the text cannot be drawn.
void AddCaption(engine::Scene& scene, engine::Engine& engine) {
  engine::FontRasterizer* fonts = engine.GetBackend().fonts.get();
  if (!fonts) return;
  engine::TextStyle style;
  style.fontPath = FontFile(engine.Resources());
  style.sizePx = 72;
  style.outlinePx = 3;
  style.outlineColor = Color::Rgb8(20, 40, 70);
  engine::Image image;
  if (!fonts->Rasterize(style, "Tavimo", image)) return;
  const float heightWorld = 1.4f;
  // The height is fixed and the width follows the image: one of 400 x 100 pixels would become 5.6
  // x 1.4 units.
  const float widthWorld = heightWorld * static_cast<float>(image.width) / static_cast<float>(image.height);
  DemoQuad* caption = AddQuad(scene, "Caption", {0, 3.6f, 0}, {widthWorld, heightWorld}, Color::White());
  caption->texture = engine::Texture::FromImage(image, "Caption");
  caption->order = 2;
}

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
  engine::Engine& engine = engine::Engine::Current();

  engine::SceneObject* cameraObject = scene.CreateObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 5;
  camera->backgroundColor = Color::Rgb8(48, 77, 120);

  // Starts as a brown 5 x 5 square, which stays if the picture does not load.
  DemoQuad* picture = AddQuad(scene, "Picture", {-4, 0, 0}, {5, 5}, Color::Rgb8(121, 85, 72));
  if (auto texture = engine.Resources().LoadTexture(PICTURE)) {
    picture->texture = texture;
    // White leaves the picture's own colours unchanged; the brown would tint it.
    picture->color = Color::White();
    // Keeps the height at 5 and fits the width to the picture: 600 x 400 pixels give 7.5. The
    // lower limit of 1 prevents a division by zero.
    picture->size.x = 5.0f * static_cast<float>(texture->Width()) / static_cast<float>(std::max(1, texture->Height()));
  }

  DemoQuad* button = AddQuad(scene, "TapMe", {4, 0, 0}, {3, 3}, Color::White());
  auto* tap = button->Owner().AddComponent<DemoTapTarget>();
  button->color = tap->colors[0];
  auto* collider = button->Owner().AddComponent<engine::BoxCollider>();
  // Repeats the quad's 3 x 3 by hand, as nothing links the two sizes; change both together or taps
  // will not match what is drawn.
  collider->size = {3, 3, 0};

  DemoQuad* mover = AddQuad(scene, "Mover", {0, -3.8f, 0}, {1, 1}, Color::Rgb8(255, 235, 59));
  mover->order = 1;
  mover->Owner().AddComponent<DemoMover>();

  AddCaption(scene, engine);
  AddProcessServices(scene);
}

}  // namespace app
