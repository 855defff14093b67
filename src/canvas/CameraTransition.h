#pragma once
// Blends what one camera shows into what another shows over `durationSecs` of frame time: a
// cross-fade, or a slide in which the new view pushes the old one out to the left.
//
// Play() makes both cameras render into offscreen targets of the screen's size (kept for the next
// transition while the screen keeps its size; a camera that clears with an opaque colour gets an
// opaque one) and draws the blend over them through a camera of its own (on this object, which it
// puts on LAYER; depth just above the higher of the two cameras, so the screen's UI stays on top).
// At the end the cameras draw to the screen again, the first one is disabled (the second is what
// the screen shows), IsRunning() turns false and `onFinished` is raised, once. A transition with a camera
// missing ends at once; one whose renderer cannot make offscreen targets cuts to the second
// camera at once. Playing again while one runs drops the running one without its event.
#include <memory>

#include "canvas/Easing.h"
#include "canvas/Event.h"
#include "engine/Camera.h"
#include "engine/Lifetime.h"
#include "engine/Renderable.h"

namespace engine {
class Texture;
}

namespace canvas {

class CameraTransition : public engine::Renderable {
 public:
  enum class Style { CrossFade, SlideLeft };
  static constexpr int LAYER = 31;

  engine::Handle<engine::Camera> fromCamera;
  engine::Handle<engine::Camera> toCamera;
  float durationSecs = 1;
  Style style = Style::CrossFade;
  Ease ease = Ease::InOutQuad;
  Event<> onFinished;

  std::string_view TypeName() const override { return "CameraTransition"; }

  void Play();
  bool IsRunning() const { return _running; }
  // 0..1 through the running transition (eased as drawn).
  float Progress() const;

  void Render(engine::RenderContext& ctx) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Redirected {
    engine::Handle<engine::Camera> camera;
    std::shared_ptr<engine::Texture> previousTarget;
  };
  void Redirect(Redirected& slot, engine::Camera* camera, std::shared_ptr<engine::Texture> target);
  static void Restore(Redirected& slot);
  void Finish(bool notify);

  engine::Handle<engine::Camera> _camera;
  std::shared_ptr<engine::Texture> _fromTarget;  // kept for the next transition
  std::shared_ptr<engine::Texture> _toTarget;
  bool _fromOpaque = false;
  bool _toOpaque = false;
  Redirected _from;
  Redirected _to;
  float _elapsedSecs = 0;
  bool _running = false;
};

}  // namespace canvas
