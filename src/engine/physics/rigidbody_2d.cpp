/*
 * Adds velocity times the fixed step to the world position of enabled, non-static bodies. Enabling
 * a component puts it in the BodyWorld of its runtime, whose Step the runtime calls in the
 * StepMove phase, and disabling it takes it out again.
 */
#include "engine/physics/rigidbody_2d.h"

#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/runtime_service.h"

namespace rift {

RIFT_REGISTER(Rigidbody2D, Component);

void Rigidbody2D::Register(Type<Rigidbody2D>& type) {
  type.Field("velocity", &Rigidbody2D::velocity).Field("bodyType", &Rigidbody2D::bodyType);
}

namespace {

// Moves the enabled bodies of one runtime, in the order they were first enabled, once every physics step.
class BodyWorld {
 public:
  void Install(Runtime& rt, const std::shared_ptr<BodyWorld>& self) {
    rt.AddPhaseHook(
        Phase::StepMove, [self] { self->Step(); }, self.get());
  }
  void Add(Rigidbody2D* body) {
    // A body listed twice would move twice as far per step, so a second add does nothing and the
    // body keeps its first place.
    for (auto& ref : bodies_)
      if (ref.get() == body) return;
    bodies_.emplace_back(body);
  }
  void Remove(Rigidbody2D* body) {
    std::erase_if(bodies_, [body](const Ref<Rigidbody2D>& ref) { return !ref || ref.get() == body; });
  }
  void Step() {
    std::erase_if(bodies_, [](const Ref<Rigidbody2D>& ref) { return !ref; });
    auto moving = bodies_;  // a body may be added or removed while walking
    for (auto& ref : moving) {
      Rigidbody2D* body = ref.get();
      // The copied list can still name bodies that went away or were disabled during this walk.
      if (!body || body->isStatic() || !body->isActiveAndEnabled()) continue;
      Object& o = body->object();
      // The zero third component leaves the object's depth alone.
      o.SetWorldPosition(o.WorldPosition() + glm::vec3(body->velocity * TimeState::kStep, 0.0f));
    }
  }

 private:
  std::vector<Ref<Rigidbody2D>> bodies_;
};

}  // namespace

glm::vec2 Rigidbody2D::position() const { return glm::vec2(object().WorldPosition()); }

void Rigidbody2D::OnEnable() { RuntimeService<BodyWorld>().Add(this); }

void Rigidbody2D::OnDisable() {
  if (Runtime::Exists()) RuntimeService<BodyWorld>().Remove(this);
}

}  // namespace rift
