/*
 * Simulates short-lived particles on the processor and turns them into quads. Update calls
 * Simulate, which ages the living ones, removes the dead and then emits new ones from the rate and
 * the bursts; Emit sets up a particle and uses Advance to catch it up to the end of the frame.
 * Collect later reads the list and writes one draw command for the whole system. Cycle time, the
 * emission remainder and the next burst index carry over between frames, and Play resets them.
 */
#include "engine/render/particle_system.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/render/gpu.h"

namespace rift {
namespace {

// Without a runtime the fixed .5 makes a random range give its midpoint.
float RandomValue() { return Runtime::Exists() ? Runtime::Get().looks.Value() : 0.5f; }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The dot used when a system names no sprite: a soft disc, premultiplied.
const std::shared_ptr<Texture>& SoftDot() {
  static std::shared_ptr<Texture> dot;
  static int generation = -1;
  // The texture belongs to the context it was made in, so a new generation needs a new one.
  if (!dot || generation != Gpu::Generation()) {
    constexpr int kSize = 32;
    std::vector<uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) / (kSize * 0.5f) - 1.0f);
        float a = glm::clamp(1.0f - d, 0.0f, 1.0f);
        // A smoothstep falloff: halfway out a is .5 and the value is 128. The same value goes into
        // all four channels, which is white already multiplied by its alpha.
        auto v = static_cast<uint8_t>(std::lround(a * a * (3 - 2 * a) * 255));
        std::fill_n(pixels.begin() + (y * kSize + x) * 4, 4, v);
      }
    dot = Texture::FromPixels(kSize, kSize, pixels.data());
    generation = Gpu::Generation();
  }
  return dot;
}

}  // namespace

float RandomRange::Pick() const { return random ? Lerp(min, max, RandomValue()) : min; }

glm::vec4 RandomColor::Pick() const {
  if (!random) return min;
  // One random number serves all channels, so the result lies on the line between the two colours
  // instead of mixing them into new hues.
  float t = RandomValue();
  return min + (max - min) * t;
}

// Keys must be in ascending x; outside them the end values hold. With keys (0, 1) and (.5, 0), t =
// .25 gives .5. Two keys at the same x make a step, and t exactly there takes the first one's
// value.
float Curve::Evaluate(float t) const {
  if (keys.empty()) return 1;
  if (t <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].x) {
      float span = keys[i].x - keys[i - 1].x;
      return Lerp(keys[i - 1].y, keys[i].y, span > 0 ? (t - keys[i - 1].x) / span : 1.0f);
    }
  return keys.back().y;
}

glm::vec4 Gradient::Evaluate(float t) const {
  if (keys.empty()) return glm::vec4(1.0f);
  if (t <= keys.front().time) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      float span = keys[i].time - keys[i - 1].time;
      float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
      return keys[i - 1].color + (keys[i].color - keys[i - 1].color) * f;
    }
  return keys.back().color;
}

void ParticleSystem::Register(Type<ParticleSystem>& type) {
  type.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("rotationSpeed", &ParticleSystem::rotationSpeed)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("stretch", &ParticleSystem::stretch)
      .Field("hasFloor", &ParticleSystem::hasFloor)
      .Field("floorBelow", &ParticleSystem::floorBelow)
      .Field("bounce", &ParticleSystem::bounce)
      .Field("floorFriction", &ParticleSystem::floorFriction)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("shape", &ParticleSystem::shape)
      .Field("radius", &ParticleSystem::radius)
      .Field("boxSize", &ParticleSystem::boxSize)
      .Field("angle", &ParticleSystem::angle)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
      .Field("sprite", &ParticleSystem::sprite)
      .Event("Play", &ParticleSystem::Play)
      .Event("Stop", &ParticleSystem::Stop)
      .Event("Clear", &ParticleSystem::Clear);
}
RIFT_REGISTER(ParticleSystem, RendererComponent);

void ParticleSystem::Awake() {
  // Simulate walks the bursts by index and stops at the first one not yet due, so an out-of-order
  // burst would hold back those behind it. Bursts changed later must be kept in this order too.
  std::stable_sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  Simulate(Runtime::Get().time.deltaTime);
  if (destroyWhenDone && !playing_ && particles_.empty()) Runtime::Get().Destroy(gameObject());
}

// Does nothing while already playing. A restart begins a new cycle but leaves particles from the
// earlier run alive.
void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  emitCarry_ = 0;
  nextBurst_ = 0;
}

// Ends emission only; living particles fly on until their lifetime is over.
void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Existing particles move before any are born, because Emit already ages the new ones and they
  // must not be advanced twice.
  for (Particle& p : particles_) Advance(p, dt);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  // New particles are born at their own moment inside the frame and aged by the rest of it, so a long frame
  // spreads them out instead of stacking them at the emitter. A frame may also cross the end of a cycle.
  float remaining = dt;
  while (remaining > 0 && playing_) {
    // A slice ends at the frame's end or the cycle's end, whichever comes first. With a duration
    // of 1, a frame of 2.5 from time 0 runs as slices of 1, 1 and .5.
    float slice = std::min(remaining, std::max(0.0f, duration - cycleTime_));
    float sliceStart = cycleTime_;
    cycleTime_ += slice;
    remaining -= slice;
    emitCarry_ += emissionRate * slice;
    // The fraction of a particle left over is carried on, so low rates still emit: at 10 per
    // second and .016 s frames, the sum reaches 1.12 on the seventh frame, emits one and keeps
    // .12.
    int count = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(count);
    for (int i = 0; i < count; ++i)
      Emit(remaining + slice * (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) {
      const Burst& burst = bursts[nextBurst_++];
      // The age is the time from the burst to the frame's end. For a slice from .1 to .3 with
      // nothing remaining, a burst at .25 is .05 old. A burst timed before the slice counts from
      // the slice's start.
      float age = remaining + cycleTime_ - std::max(burst.time, sliceStart);
      for (int i = 0; i < burst.count; ++i) Emit(age);
    }
    if (cycleTime_ >= duration) {
      // A zero duration must not loop: its slices would be empty, `remaining` would never shrink
      // and the loop would not end. Such a system fires its bursts at time 0 once and stops.
      if (looping && duration > 0) {
        cycleTime_ = 0;
        nextBurst_ = 0;
      } else {
        playing_ = false;
      }
    }
  }
}

void ParticleSystem::Advance(Particle& p, float dt) const {
  p.age += dt;
  // Exponential decay gives the same slowdown whether a stretch of time is taken in one step or
  // several.
  if (drag > 0) p.velocity *= std::exp(-drag * dt);
  // Uses the velocity from before gravity plus the half g t squared term, so without drag the path
  // does not depend on the frame length. The velocity must therefore be updated after the
  // position.
  p.position += p.velocity * dt + glm::vec2(0, -0.5f * gravity * dt * dt);
  p.velocity.y -= gravity * dt;
  p.rotation += p.spin * dt;
  if (!hasFloor || p.position.y > p.floorY) return;
  p.position.y = p.floorY;
  // Below this speed a landing is a chip settling, not a bounce: it slides to rest instead of jittering.
  constexpr float kSettleSpeed = 1.0f;
  constexpr float kSlideDrag = 10.0f;
  // Positive when moving down. With a bounce of .5, a landing at speed 4 leaves at 2, the next at
  // about 1, and after that the particle settles.
  float fall = -p.velocity.y;
  if (fall > kSettleSpeed) {
    p.velocity.y = fall * bounce;
    p.velocity.x *= floorFriction;
    p.spin *= floorFriction;
  } else {
    float keep = std::exp(-kSlideDrag * dt);
    p.velocity = {p.velocity.x * keep, 0};
    p.spin *= keep;
  }
}

void ParticleSystem::Emit(float age) {
  // At the limit new particles are dropped, not queued for later.
  if (particleCount() >= maxParticles) return;
  glm::mat4 world = object().WorldMatrix();
  {
    glm::vec2 position(0.0f), direction(0.0f, 1.0f);
    switch (shape) {
      case EmitShape::Point: {
        float a = RandomValue() * glm::two_pi<float>();
        direction = {std::cos(a), std::sin(a)};
        break;
      }
      case EmitShape::Circle: {
        float a = RandomValue() * glm::two_pi<float>();
        direction = {std::cos(a), std::sin(a)};
        // The square root spreads particles evenly over the disc's area; a plain random radius
        // would crowd them at the centre. A draw of .25 lands at half the radius.
        position = direction * (radius * std::sqrt(RandomValue()));
        break;
      }
      case EmitShape::Box:
        position = (glm::vec2(RandomValue(), RandomValue()) - 0.5f) * boxSize;
        break;
      case EmitShape::Cone: {
        position.x = (RandomValue() * 2 - 1) * radius;
        // The angle is measured to either side of straight up, so 30 gives a fan 60 degrees wide.
        float a = glm::radians((RandomValue() * 2 - 1) * angle);
        direction = {-std::sin(a), std::cos(a)};
        break;
      }
    }
    Particle p;
    p.velocity = direction * startSpeed.Pick();
    p.position = position;
    if (simulationSpace == SimulationSpace::World) {
      p.position = glm::vec2(world * glm::vec4(position, 0, 1));
      // With w = 0 the matrix turns the direction without moving it. Its length is then divided
      // out, so the emitter's scale does not change the speed.
      glm::vec2 turned(world * glm::vec4(direction, 0, 0));
      float length = glm::length(turned);
      p.velocity = length > 1e-6f ? turned / length * glm::length(p.velocity) : p.velocity;
    }
    // The lower bound keeps age / lifetime in Collect from dividing by zero.
    p.lifetime = std::max(1e-3f, startLifetime.Pick());
    p.size = startSize.Pick();
    p.rotation = startRotation.Pick();
    p.spin = rotationSpeed.Pick();
    // Measured from the particle's own birth height and in the space it is simulated in, so
    // particles born at different heights land at different heights.
    p.floorY = p.position.y - floorBelow;
    p.color = startColor.Pick();
    p.age = 0;
    Advance(p, age);
    // One that would already have died within this frame is never added.
    if (p.age < p.lifetime) particles_.push_back(p);
  }
}

void ParticleSystem::Collect(std::vector<DrawCommand>& out) {
  if (particles_.empty()) return;
  DrawCommand command;
  Stamp(command);
  const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : SoftDot().get();
  command.texture = texture;
  glm::vec2 uv0 = sprite ? sprite->uvMin() : glm::vec2(0.0f), uv1 = sprite ? sprite->uvMax() : glm::vec2(1.0f);
  // The size is the quad's height; a 64 by 32 sprite gives 2 and is drawn twice as wide as tall.
  float aspect = sprite && sprite->rect.w > 0 ? sprite->rect.z / sprite->rect.w : 1.0f;
  // Local particles follow the emitter, so its matrix is applied when drawing. World particles
  // were placed by it at birth and must not be transformed again.
  glm::mat4 toWorld = simulationSpace == SimulationSpace::Local ? object().WorldMatrix() : glm::mat4(1.0f);
  command.vertices.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    glm::vec4 c = p.color * colorOverLifetime.Evaluate(t);
    if (c.a <= 0) continue;
    // Vertex colours are premultiplied, while gradients and start colours are blended with
    // straight alpha up to here.
    glm::vec4 pm(glm::vec3(c) * c.a, c.a);
    float h = p.size * sizeOverLifetime.Evaluate(t) * 0.5f;
    glm::vec2 half(h * aspect, h);
    float r = glm::radians(p.rotation);
    glm::vec2 ax(std::cos(r), std::sin(r)), ay(-ax.y, ax.x);
    if (float speed = glm::length(p.velocity); stretch > 0 && speed > 1e-4f) {
      // A streak: its length along the flight, its picture's width across it.
      ax = p.velocity / speed;
      ay = {-ax.y, ax.x};
      // Half the stretch goes to each end: at speed 10 and stretch .1 the quad grows by 1 unit in
      // all. The flight direction replaces the particle's own rotation.
      half.x += speed * stretch * 0.5f;
    }
    auto v = [&](float sx, float sy, float u, float w) {
      glm::vec2 local = p.position + ax * (sx * half.x) + ay * (sy * half.y);
      return Vertex{glm::vec2(toWorld * glm::vec4(local, 0, 1)), {u, w}, pm};
    };
    Vertex a = v(-1, -1, uv0.x, uv0.y), b = v(1, -1, uv1.x, uv0.y), d = v(1, 1, uv1.x, uv1.y),
           e = v(-1, 1, uv0.x, uv1.y);
    command.vertices.insert(command.vertices.end(), {a, b, d, a, d, e});
  }
  // When every particle was fully transparent, no empty command is submitted.
  if (!command.vertices.empty()) out.push_back(std::move(command));
}

}  // namespace rift
