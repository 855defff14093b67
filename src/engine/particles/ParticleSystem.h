#pragma once
// A simple particle emitter for bursts and sparkles, simulated in scaled frame time in the
// emitter's local space (so the object's transform, a UI root's scale included, places, sizes
// and turns the whole effect) and drawn as textured quads facing the camera.
//
// A cycle lasts `duration` seconds: `burstCount` particles at its start and `emissionRate` per
// second through it; a looping system starts the next cycle, another one stops emitting. Each
// particle leaves at `startSpeed` in a direction drawn from the shape (a cone around local +y,
// or every direction of the plane), falls with `gravityModifier` times 9.81 units/s² and dies
// after `startLifetime` seconds. Random values come from the engine's generator.
#include <memory>
#include <vector>

#include "engine/Renderable.h"
#include "engine/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class ParticleSystem : public Renderable {
 public:
  enum class Shape { Cone, Sphere };
  struct Particle {
    Vector3 position;  // local space
    Vector3 velocity;
    float ageSecs;
    float lifetimeSecs;
    float size;
  };

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;  // plays each time the system becomes enabled on an active object
  float startLifetime = 5;
  float startSize = 1;
  float startSpeed = 5;
  float gravityModifier = 0;
  float emissionRate = 10;  // particles per second
  int burstCount = 0;       // particles at the start of each cycle
  int maxParticles = 1000;
  Color startColor;
  bool fadeOut = false;  // alpha falls to 0 over each particle's life
  std::shared_ptr<Texture> texture;  // null: round dots
  Shape shape = Shape::Cone;
  float coneAngleDegrees = 25;  // half the cone's opening
  float shapeRadius = 0;        // particles start within this distance of the centre
  SortKey sortKey;

  std::string_view TypeName() const override { return "ParticleSystem"; }

  // Starts a new first cycle; does nothing while emitting.
  void Play();
  // Stops emitting; living particles go on until they die.
  void Stop();
  // Removes every particle.
  void Clear();
  // Emitting: played, not stopped, and (unless looping) within its duration.
  bool IsPlaying() const { return _emitting; }
  // Emitting, or particles still alive.
  bool IsAlive() const { return _emitting || !_particles.empty(); }
  const std::vector<Particle>& Particles() const { return _particles; }
  float CycleTimeSecs() const { return _cycleSecs; }

  // Advances the simulation (Update does this with the scaled frame time).
  void Simulate(float deltaSecs);

  SortKey GetSortKey() const override { return sortKey; }
  void Render(RenderContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Emit(int count);

  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _burstDue = false;
  float _cycleSecs = 0;
  float _emissionDebt = 0;  // fractional particles owed by the emission rate
  std::shared_ptr<Texture> _dot;
  std::vector<Vertex> _vertices;  // reused every frame
  std::vector<int> _indices;
};

}  // namespace engine
