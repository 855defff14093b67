/*
 * Simulates and draws a particle emitter. Update passes the frame time to Simulate, which first
 * ages and moves the living particles and then lets the cycle clock call Emit for bursts and the
 * steady rate. Play and Stop only switch emission, so living particles carry on after Stop. Render
 * reads the same particle list and turns it into one batch of quads.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/particles/Sprites.h"

namespace engine {
namespace {
constexpr float GRAVITY = 9.81f;
// The radius is 16 pixels, so (1 - d) * 16 in DotAlpha is the distance to the rim in pixels, and
// alpha is full from one pixel inwards.
constexpr int DOT_SIZE_PX = 32;
constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;

// A disc with a one-pixel-wide soft rim.
float DotAlpha(float d) { return std::clamp((1 - d) * DOT_SIZE_PX * 0.5f, 0.0f, 1.0f); }
}  // namespace

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // Stop alone would leave the living particles in the list, and they would reappear on the next
  // enable.
  Stop();
  Clear();
}

void ParticleSystem::Update() { Simulate(GetEngine().GetTime().deltaTime); }

void ParticleSystem::Play() {
  if (_emitting) return;
  _emitting = true;
  _burstDue = true;
  _cycleSecs = 0;
  _emissionDebt = 0;
}

void ParticleSystem::Stop() { _emitting = false; }

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Simulate(float deltaSecs) {
  // A step of zero still has work to do right after Play, when the first burst is due.
  if (deltaSecs <= 0 && !_burstDue) return;
  const float fall = -GRAVITY * gravityModifier * deltaSecs;
  for (size_t i = 0; i < _particles.size();) {
    Particle& p = _particles[i];
    p.ageSecs += deltaSecs;
    if (p.ageSecs >= p.lifetimeSecs) {
      // The last particle fills the gap, so removal costs the same at any place but does not keep
      // the order. i stays put because the particle moved here has not been aged yet.
      p = _particles.back();
      _particles.pop_back();
      continue;
    }
    // Velocity changes before position, so this step's fall already counts in this step's
    // movement.
    p.velocity.y += fall;
    p.position += p.velocity * deltaSecs;
    ++i;
  }

  // Emission follows the ageing loop, so new particles start at age 0 and first move in the next
  // call. One long step may span several cycles: with duration 5, the clock at 4.9 and a step of
  // 0.3, the first pass uses 0.1 and the next cycle gets its burst and the other 0.2.
  float remaining = deltaSecs;
  while (_emitting) {
    if (_burstDue) {
      _burstDue = false;
      Emit(burstCount);
    }
    if (duration <= 0) {  // a burst and nothing more
      _emitting = false;
      break;
    }
    const float step = std::min(remaining, duration - _cycleSecs);
    // The fraction is carried over: 10 per second at 0.016 s adds 0.16 a frame, so the seventh
    // frame reaches 1.12, emits one particle and keeps 0.12.
    _emissionDebt += emissionRate * step;
    const int owed = static_cast<int>(_emissionDebt);
    _emissionDebt -= static_cast<float>(owed);
    Emit(owed);
    _cycleSecs += step;
    remaining -= step;
    if (_cycleSecs < duration) break;
    if (looping) {
      _cycleSecs = 0;
      _burstDue = true;
      // The step ended exactly with the cycle; the new burst stays due until the next call.
      if (remaining <= 0) break;
    } else {
      _emitting = false;
    }
  }
}

void ParticleSystem::Emit(int count) {
  Random& random = GetEngine().GetRandom();
  // Particles refused by the cap are dropped, not owed for later. A count of zero or less emits
  // nothing.
  count = std::min(count, maxParticles - static_cast<int>(_particles.size()));
  for (int i = 0; i < count; ++i) {
    Particle p{};
    if (shape == Shape::Cone) {
      // The angle is measured from local +y, positive towards -x: 0 gives {0, 1, 0}.
      const float angle = random.Range(-coneAngleDegrees, coneAngleDegrees) * DEG_TO_RAD;
      p.velocity = Vector3{-std::sin(angle), std::cos(angle), 0} * startSpeed;
      p.position = {random.Range(-shapeRadius, shapeRadius), 0, 0};
    } else {
      const float angle = random.Range(0.0f, 360.0f) * DEG_TO_RAD;
      const Vector3 direction{std::cos(angle), std::sin(angle), 0};
      p.velocity = direction * startSpeed;
      // Start and flight share one direction, so particles move straight outwards. The even draw
      // of the distance packs them more densely near the centre.
      p.position = direction * random.Range(0.0f, shapeRadius);
    }
    p.lifetimeSecs = startLifetime;
    p.size = startSize;
    _particles.push_back(p);
  }
}

void ParticleSystem::Render(RenderContext& ctx) {
  if (_particles.empty()) return;
  if (!texture && !_dot) _dot = Texture::FromImage(RadialImage(DOT_SIZE_PX, DotAlpha), "ParticleDot");
  const Texture& picture = texture ? *texture : *_dot;
  const Matrix4x4& toWorld = GetTransform().LocalToWorld();
  const Vector3 scale = GetTransform().LossyScale();
  const PixelMapping mapping(ctx);
  _vertices.clear();
  _indices.clear();
  for (const Particle& p : _particles) {
    const Vector2 centerPx = mapping.ToPixel(toWorld.MultiplyPoint(p.position));
    // The scale sizes the quad but the rotation does not turn it. abs is needed because
    // pxPerUnit.y is negative and a scale may mirror.
    const Vector2 halfPx{std::abs(p.size * 0.5f * scale.x * mapping.pxPerUnit.x),
                         std::abs(p.size * 0.5f * scale.y * mapping.pxPerUnit.y)};
    Color color = startColor;
    if (fadeOut) color.a *= 1 - p.ageSecs / p.lifetimeSecs;
    AppendQuad(_vertices, _indices, centerPx, halfPx, color);
  }
  ctx.renderer.DrawTriangles(picture.Id(), _vertices, _indices, BlendMode::Alpha);
}

}  // namespace engine
