// A ribbon left behind a moving object (a thrown wave, a flying blade): the places it passed in the last `time`
// seconds, drawn as nested flat bands, widest and darkest first, that taper towards the tail, over an optional soft
// additive glow. The bands are few and flat, so a trail costs a handful of thin triangles, not a picture. With an
// `arc` they bow forward across the path and nest along it instead of across it, so a sword wave leaves nested
// crescents, white at its front to dark at the tail, rather than straight stripes.
// A trail let go (its wave burst or left) stops taking in places and fades over its own time before it goes.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/renderer_component.h"

namespace rift {

class TrailRenderer : public RendererComponent {
 public:
  static void Register(Type<TrailRenderer>& type);

  float time = 0.2f;         // seconds a place stays in the trail
  float minDistance = 0.2f;  // world units between the places kept
  int maxPoints = 24;        // the oldest go first past this
  float width = 1;           // world units across at the head, times the object's height scale
  // Width along the trail, head 0 to tail 1, times `width`; no keys: a straight taper to a point.
  Curve widthOverTrail;
  // The bands: each key is a share of the width and the band's colour (`[[1, "#2F63C0"], [0.5, "#FFFFFF"]]`),
  // drawn from the widest to the narrowest; with an `arc`, the share is of the trail's length from its head (and,
  // less, of its width). No keys: one white band.
  Gradient bands;
  // Colour along the trail, head 0 to tail 1, times each band's; no keys: the bands fade out to the tail.
  Gradient colorOverTrail;
  float glowWidth = 0;  // > 0: a soft additive halo this many times the width beneath the bands
  glm::vec4 glowColor{1, 1, 1, 0.5f};
  // How far the edges of the bands sweep back behind their middle, in half-widths: 0 straight across, 0.6 a
  // crescent whose horns trail its bright front.
  float arc = 0;
  bool emitting = true;

  void Clear() { points_.clear(); }
  // Stops taking in places; the object goes once the last has aged out.
  void LetGo();
  bool lettingGo() const { return lettingGo_; }
  int pointCount() const { return static_cast<int>(points_.size()); }
  // Ages the places by `dt` seconds, lets the old ones go and, while emitting, takes in the object's position;
  // the component's Update does this with the frame's scaled time.
  void Simulate(float dt);

  void OnEnable() override {
    Clear();
    lettingGo_ = false;
  }
  void Update() override;
  void Collect(std::vector<DrawCommand>& out) override;

 private:
  struct Point {
    glm::vec2 position;  // world
    float age;
  };
  void AddBand(std::vector<DrawCommand>& out, float share, glm::vec4 colour, bool glow) const;

  std::vector<Point> points_;  // oldest first; the last is the head, kept on the object
  bool lettingGo_ = false;
};

}  // namespace rift
