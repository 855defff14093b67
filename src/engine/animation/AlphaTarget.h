#pragma once
// Something whose opacity an animation clip can drive: a component of the animated object (or
// of a child reached by a curve's path) implements it, e.g. a UI widget.
namespace engine {

class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  // Sets the opacity (0 transparent .. 1 opaque); values outside are the caller's to avoid.
  virtual void SetAlpha(float alpha) = 0;
  virtual float GetAlpha() const = 0;
};

}  // namespace engine
