/*
 * Shows a timed blend of two cameras by sending their output into textures and drawing those
 * textures as quads. Play stores each camera's old target in a slot and redirects it, Update
 * advances the clock, Render draws for the private camera made in Awake, and Finish puts the
 * targets back. _running gates all of this, so outside a transition Update and Render do nothing
 * and Progress is 0.
 */
#include "canvas/CameraTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "engine/Time.h"

namespace canvas {

void CameraTransition::Awake() {
  Owner().SetLayer(LAYER);
  auto* camera = Owner().AddComponent<engine::Camera>();
  camera->clearFlags = engine::Camera::ClearFlags::Nothing;
  camera->cullingMask = 1u << LAYER;
  camera->SetEnabled(false);
  _camera = camera;
}

// The old target is stored before it is overwritten, because Restore has no other source for it.
// The camera is enabled so that one that was off also fills its texture.
void CameraTransition::Redirect(Redirected& slot, engine::Camera* camera, std::shared_ptr<engine::Texture> target) {
  slot.camera = camera;
  slot.previousTarget = camera->targetTexture;
  camera->targetTexture = std::move(target);
  camera->SetEnabled(true);
}

// A camera that no longer exists is skipped. Emptying the slot also lets go of the previous
// target.
void CameraTransition::Restore(Redirected& slot) {
  if (engine::Camera* camera = slot.camera.Get()) camera->targetTexture = slot.previousTarget;
  slot = {};
}

void CameraTransition::Play() {
  // The running transition must be undone first, or Redirect would store an offscreen texture as
  // the target to go back to.
  if (_running) Finish(false);
  engine::Camera* from = fromCamera.Get();
  engine::Camera* to = toCamera.Get();
  if (!from || !to || from == to) {
    engine::Log::Warning("CameraTransition on " + Owner().Path() + ": two cameras are needed; ending at once");
    onFinished.Invoke();
    return;
  }
  const engine::Vector2 size = GetEngine().ScreenSizePx();
  const int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
  // A view that its camera clears with an opaque colour is opaque: its target needs no alpha.
  // Targets are kept from one transition to the next while they fit (each is a screenful).
  auto target = [w, h](std::shared_ptr<engine::Texture>& kept, bool& keptOpaque, const engine::Camera& camera,
                       const char* name) {
    const bool opaque = camera.clearFlags == engine::Camera::ClearFlags::SolidColor && camera.backgroundColor.a >= 1;
    if (!kept || kept->Width() != w || kept->Height() != h || keptOpaque != opaque) {
      kept = engine::Texture::RenderTarget(w, h, name, opaque);
      keptOpaque = opaque;
    }
  };
  target(_fromTarget, _fromOpaque, *from, "transition from");
  target(_toTarget, _toOpaque, *to, "transition to");
  if (GetEngine().GetBackend().renderer && (!_fromTarget->Id() || !_toTarget->Id())) {
    // Without offscreen targets both views would draw over the screen: cut to the second one.
    engine::Log::Warning("CameraTransition on " + Owner().Path() + ": no offscreen targets; cutting at once");
    // With the kept targets dropped, the next Play tries to create them again.
    _fromTarget.reset();
    _toTarget.reset();
    from->SetEnabled(false);
    to->SetEnabled(true);
    onFinished.Invoke();
    return;
  }
  Redirect(_from, from, _fromTarget);
  Redirect(_to, to, _toTarget);
  if (engine::Camera* own = _camera.Get()) {
    own->depth = std::max(from->depth, to->depth) + 0.001f;
    own->SetEnabled(true);
  }
  _elapsedSecs = 0;
  _running = true;
}

float CameraTransition::Progress() const {
  if (!_running) return 0;
  // A duration of zero or less counts as complete, which also avoids dividing by zero.
  return Evaluate(ease, durationSecs > 0 ? _elapsedSecs / durationSecs : 1);
}

void CameraTransition::Update() {
  if (!_running) return;
  _elapsedSecs += engine::Time::DeltaTime();
  if (_elapsedSecs >= durationSecs) Finish(true);
}

void CameraTransition::OnDisable() {
  if (_running) Finish(false);
}

// The first camera is disabled before Restore empties its slot. _running is cleared before the
// event, so a listener can call Play again at once.
void CameraTransition::Finish(bool notify) {
  if (engine::Camera* from = _from.camera.Get()) from->SetEnabled(false);
  Restore(_from);
  Restore(_to);
  if (engine::Camera* own = _camera.Get()) own->SetEnabled(false);
  _running = false;
  if (notify) onFinished.Invoke();
}

void CameraTransition::Render(engine::RenderContext& ctx) {
  if (!_running || &ctx.camera != _camera.Get()) return;
  const float t = Progress();
  const float w = ctx.targetSizePx.x, h = ctx.targetSizePx.y;
  auto draw = [&](const engine::Texture& texture, float offsetX, float alpha) {
    const engine::Color c{1, 1, 1, alpha};
    const engine::Vertex v[4] = {{{offsetX, 0}, c, {0, 0}},
                                 {{offsetX + w, 0}, c, {1, 0}},
                                 {{offsetX + w, h}, c, {1, 1}},
                                 {{offsetX, h}, c, {0, 1}}};
    static constexpr int INDICES[6] = {0, 1, 2, 0, 2, 3};
    ctx.renderer.DrawTriangles(texture.Id(), v, INDICES);
  };
  if (style == Style::CrossFade) {
    // The old view stays at full alpha under the new one; fading both would let what lies beneath
    // show through midway.
    draw(*_fromTarget, 0, 1);
    draw(*_toTarget, 0, t);
  } else {
    // Whole pixels: both views stay sharp and always meet without a gap.
    const float offsetX = -std::round(t * w);
    // With w 1920 and t 0.25 the offset is -480: the old view ends at 1440, where the new one
    // starts.
    draw(*_fromTarget, offsetX, 1);
    draw(*_toTarget, offsetX + w, 1);
  }
}

}  // namespace canvas
