// Sprite particles: emitted over time and in bursts from a shape, moved by speed, gravity and drag, spun, coloured
// and sized over their lifetime. Sparks stretch along their flight; chips with a floor land, bounce and lie there
// until they fade. Draws with the runtime's random source of looks and scaled time, so a seeded run repeats exactly
// and no particle moves the game's own draws.
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/renderer_component.h"
#include "engine/render/texture.h"

namespace rift {

// A number that is either fixed or drawn between two bounds for each particle. YAML: `3` or `[2, 4]`.
struct RandomRange {
  float min = 0;
  float max = 0;
  bool random = false;
  float Pick() const;  // uses the runtime's random source
};

// A colour that is fixed or drawn between two. YAML: `"#FFAA00"`, `[1, 0.5, 0, 1]` or `{min: ..., max: ...}`.
struct RandomColor {
  glm::vec4 min{1, 1, 1, 1};
  glm::vec4 max{1, 1, 1, 1};
  bool random = false;
  glm::vec4 Pick() const;
};

// Values over normalised lifetime as a few keys, linear between them. YAML: `[[0, 1], [0.5, 2], [1, 0]]`.
struct Curve {
  std::vector<glm::vec2> keys;    // (time, value), by time
  float Evaluate(float t) const;  // no keys: 1
};

// Colours over normalised lifetime. YAML: `[[0, "#FFFFFF"], [1, "#FF000000"]]`.
struct Gradient {
  struct Key {
    float time;
    glm::vec4 color;
  };
  std::vector<Key> keys;
  glm::vec4 Evaluate(float t) const;  // no keys: white
};

struct Burst {
  float time = 0;  // seconds into each cycle
  int count = 1;
};

enum class EmitShape { Point, Circle, Box, Cone };
enum class SimulationSpace { Local, World };

class ParticleSystem : public RendererComponent {
 public:
  static void Register(Type<ParticleSystem>& type);

  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;
  RandomRange startLifetime{5, 5};
  RandomRange startSpeed{5, 5};
  RandomRange startSize{1, 1};
  RandomRange startRotation{0, 0};  // degrees
  RandomRange rotationSpeed{0, 0};  // degrees per second, drawn for each particle
  RandomColor startColor;
  float gravity = 0;  // world units per second squared, downwards
  float drag = 0;     // the share of its speed a particle loses each second, as a rate (speed x e^-drag·t)
  // > 0: a particle is drawn along its flight, this many units longer for each unit per second it moves (sparks).
  float stretch = 0;
  // A floor this far below where each particle was born: it lands there, bounces back up by `bounce` of its fall
  // and keeps `floorFriction` of its run and spin at each landing, then slides to rest (chips of stone, shards).
  bool hasFloor = false;
  float floorBelow = 2;
  float bounce = 0.3f;
  float floorFriction = 0.5f;
  float emissionRate = 10;  // particles per second
  std::vector<Burst> bursts;
  int maxParticles = 1000;
  EmitShape shape = EmitShape::Cone;
  float radius = 1;         // circle and cone: the emitting radius (0: from the centre)
  glm::vec2 boxSize{1, 1};  // box
  float angle = 25;         // cone: half-angle in degrees around the object's up
  // World: particles stay where they were born when the object moves on; their speed and size are world units,
  // while the shape they come from follows the object's scale and turn.
  SimulationSpace simulationSpace = SimulationSpace::Local;
  // The object goes once the system has stopped and its last particle is gone (an effect that plays out).
  bool destroyWhenDone = false;
  Gradient colorOverLifetime;
  Curve sizeOverLifetime;
  std::shared_ptr<Sprite> sprite;  // null: a soft round dot

  void Play();
  // Stops emitting; particles already out live on.
  void Stop();
  // Removes every particle at once.
  void Clear();
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }

  // Advances by `dt` seconds; the component's Update does this with the frame's scaled time.
  void Simulate(float dt);

  void Awake() override;
  void Update() override;
  void Collect(std::vector<DrawCommand>& out) override;

 private:
  struct Particle {
    glm::vec2 position;  // in the simulation space
    glm::vec2 velocity;
    float rotation;
    float spin;    // degrees per second
    float floorY;  // in the simulation space
    float size;
    glm::vec4 color;
    float age;
    float lifetime;
  };
  // One new particle, born `age` seconds before the end of the frame.
  void Emit(float age);
  void Advance(Particle& p, float dt) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitCarry_ = 0;
  size_t nextBurst_ = 0;
};

}  // namespace rift
