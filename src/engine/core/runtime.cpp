#include "engine/core/runtime.h"

#include "engine/core/log.h"
#include "engine/core/type.h"

namespace rift {

namespace {
Runtime* g_runtime = nullptr;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}
float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
}
float Random::Value() { return Range(0.0f, 1.0f); }

void Scene::AddRoot(std::unique_ptr<Object> root) { roots_.push_back(std::move(root)); }

Object* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& root : roots_)
    if (root->name() == first && !root->IsDestroyed())
      return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
  return nullptr;
}

Runtime::Runtime()
    : active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")),
      previous_(g_runtime) {
  g_runtime = this;
}

Runtime::~Runtime() {
  // Scene teardown runs destruction hooks; the runtime must still answer Get() meanwhile.
  for (Scene* s : {active_.get(), persistent_.get()})
    for (auto& root : s->roots_) TearDown(root.get());
  scheduler.Clear();
  active_.reset();
  persistent_.reset();
  g_runtime = previous_;
}

Runtime& Runtime::Get() { return *g_runtime; }
bool Runtime::Exists() { return g_runtime != nullptr; }

Object* Runtime::CreateObject(std::string name, Object* parent) {
  auto obj = std::make_unique<Object>(std::move(name));
  Object* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    raw->isTemplate_ = parent->isTemplate_;
    parent->children_.push_back(std::move(obj));
  } else {
    raw->scene_ = active_.get();
    active_->roots_.push_back(std::move(obj));
  }
  return raw;
}

std::unique_ptr<Object> Runtime::CreateTemplate(std::string name) {
  auto obj = std::make_unique<Object>(std::move(name));
  obj->isTemplate_ = true;
  return obj;
}

Object* Runtime::Instantiate(const Object& original, Object* parent) {
  // Build the copy inside a template holder, so nothing wakes until every field is copied.
  auto holder = CreateTemplate("(instantiate)");
  CopyContext ctx;
  std::vector<std::pair<const Component*, Component*>> pairs;
  // The structure first, so that references anywhere in the tree can be remapped afterwards.
  std::function<Object*(const Object&, Object*)> copyTree = [&](const Object& src, Object* parent) {
    Object* dst = CreateObject(src.name(), parent);
    ctx.Map(&src, dst);
    dst->localPosition = src.localPosition;
    dst->localRotation = src.localRotation;
    dst->localScale = src.localScale;
    dst->layer = src.layer;
    dst->activeSelf_ = src.activeSelf_;
    for (auto& c : src.components()) {
      if (c->IsDestroyed() || !c->type().create) continue;
      auto made = c->type().create();
      made->type_ = c->type_;
      made->enabled_ = c->enabled_;
      pairs.emplace_back(c.get(), made.get());
      ctx.Map(c.get(), made.get());
      dst->AttachComponent(std::move(made));  // under the holder: no lifecycle yet
    }
    for (auto& child : src.children()) copyTree(*child, dst);
    return dst;
  };
  Object* copy = copyTree(original, holder.get());
  for (auto& [src, dst] : pairs) {
    src->type().ForEachField([&](const FieldInfo& f) { f.copy(*src, *dst, ctx); });
  }
  // Move the finished copy to its place; waking happens there.
  auto& list = holder->children_;
  std::unique_ptr<Object> owned = std::move(list.front());
  list.clear();
  owned->parent_ = nullptr;
  // A copy placed inside a template stays part of that template: inactive and never woken.
  const bool intoTemplate = parent && parent->isTemplate_;
  std::function<void(Object*, Scene*)> place = [&](Object* o, Scene* s) {
    o->scene_ = s;
    o->isTemplate_ = intoTemplate;
    for (auto& c : o->children_) place(c.get(), s);
  };
  if (parent) {
    owned->parent_ = parent;
    place(owned.get(), parent->scene_);
    parent->children_.push_back(std::move(owned));
  } else {
    place(owned.get(), active_.get());
    active_->roots_.push_back(std::move(owned));
  }
  if (!parent || !parent->isTemplate_) Activate(copy);
  return copy;
}

Object* Runtime::Instantiate(const Object& original, Object* parent, glm::vec3 localPosition) {
  Object* o = Instantiate(original, parent);
  o->localPosition = localPosition;
  return o;
}

void Runtime::Activate(Object* object) {
  if (!object || object->isTemplate_) return;
  // Awake for the whole tree first, then OnEnable, as a loaded scene expects.
  std::vector<Component*> woken;
  std::function<void(Object*)> awake = [&](Object* o) {
    if (!o->activeSelf_) return;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_ || c->IsDestroyed()) continue;
      c->awoken_ = true;
      OnComponentAwake(c);
      c->Awake();
      woken.push_back(c);
    }
    for (size_t i = 0; i < o->children_.size(); ++i) awake(o->children_[i].get());
  };
  if (object->activeInHierarchy()) awake(object);
  for (Component* c : woken) {
    if (c->IsDestroyed() || !c->enabled_ || c->enabledCalled_ || !c->object_->activeInHierarchy()) continue;
    c->enabledCalled_ = true;
    c->OnEnable();
    QueueStart(c);
  }
}

void Runtime::OnComponentAwake(Component* c) {
  const uint8_t calls = c->type_ ? c->type_->updates : uint8_t{kEveryUpdate};
  if (calls & kFixedUpdate) fixedUpdating_.push_back(c);
  if (calls & kUpdate) updating_.push_back(c);
  if (calls & kLateUpdate) lateUpdating_.push_back(c);
}

template <typename F>
void Runtime::DropUpdating(F&& drop) {
  for (auto* list : {&fixedUpdating_, &updating_, &lateUpdating_}) std::erase_if(*list, drop);
}
void Runtime::QueueStart(Component* c) {
  if (!c->started_) pendingStart_.push_back(Ref<Component>(c));
}

void Runtime::Destroy(Object* object, float delay) {
  if (!object || object->destroyQueued_) return;
  if (delay > 0) {
    delayedDestroy_.push_back({Ref<Object>(object), time.time + delay});
    return;
  }
  if (object->isTemplate_) {
    Log::Warning("不能销毁模板：{}", object->Path());
    return;
  }
  object->destroyQueued_ = true;
  std::function<void(Object*)> mark = [&](Object* o) {
    o->MarkDestroying();
    for (auto& c : o->components_) c->MarkDestroying();
    for (auto& ch : o->children_) mark(ch.get());
  };
  // Disable first, while the tree can still be walked, then mark so that refs read null.
  std::function<void(Object*)> disable = [&](Object* o) {
    for (auto& c : o->components_)
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
    for (auto& ch : o->children_) disable(ch.get());
  };
  disable(object);
  mark(object);
  destroyQueue_.push_back(object);
}

void Runtime::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  component->destroyed_ = true;
  if (component->enabledCalled_) {
    component->enabledCalled_ = false;
    component->OnDisable();
  }
  component->MarkDestroying();
  destroyedComponents_.push_back(component);
}

void Runtime::DontDestroyOnLoad(Object* object) {
  if (!object) return;
  while (object->parent_) object = object->parent_;
  if (object->scene_ == persistent_.get()) return;
  auto& roots = object->scene_->roots_;
  for (auto it = roots.begin(); it != roots.end(); ++it)
    if (it->get() == object) {
      auto owned = std::move(*it);
      roots.erase(it);
      std::function<void(Object*)> place = [&](Object* o) {
        o->scene_ = persistent_.get();
        for (auto& c : o->children_) place(c.get());
      };
      place(object);
      persistent_->roots_.push_back(std::move(owned));
      return;
    }
}

void Runtime::TearDown(Object* object) {
  // Destruction hooks of a whole tree, children first.
  for (auto& child : object->children_) TearDown(child.get());
  for (auto& c : object->components_) {
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    if (c->awoken_ && !c->destroyed_) {
      c->destroyed_ = true;
      c->OnDestroy();
    }
    c->MarkDestroying();
  }
  object->MarkDestroying();
}

void Runtime::SwitchScene(std::unique_ptr<Scene> scene) {
  // Destruction hooks still find the objects of the scene that is going, so the old one stays active until then.
  for (auto& root : active_->roots_) TearDown(root.get());
  std::unique_ptr<Scene> old = std::move(active_);
  DropUpdating([&](Component* c) { return c->object_->scene_ == old.get(); });
  // What those hooks destroyed goes with the scene; the queue must not reach it after it is freed.
  std::erase_if(destroyQueue_, [&](Object* o) { return o->scene_ == old.get(); });
  std::erase_if(destroyedComponents_, [&](Component* c) { return c->object_->scene_ == old.get(); });
  active_ = std::move(scene);
  for (auto& root : active_->roots_) {
    root->scene_ = active_.get();
    std::function<void(Object*)> place = [&](Object* o) {
      o->scene_ = active_.get();
      o->isTemplate_ = false;
      for (auto& c : o->children_) place(c.get());
    };
    place(root.get());
  }
  old.reset();
  for (size_t i = 0; i < active_->roots_.size(); ++i) Activate(active_->roots_[i].get());
}

Object* Runtime::FindObject(std::string_view name) const {
  for (Scene* s : {active_.get(), persistent_.get()})
    for (auto& root : s->roots_) {
      if (root->name() == name && root->activeSelf()) return root.get();
      if (Object* o = root->FindChildRecursive(name); o && o->activeInHierarchy()) return o;
    }
  return nullptr;
}

void Runtime::AddPhaseHook(Phase phase, std::function<void()> hook, const void* key) {
  hooks_.push_back({phase, std::move(hook), key});
}

void Runtime::RemovePhaseHooks(const void* key) {
  std::erase_if(hooks_, [key](const Hook& h) { return h.key == key; });
}

void Runtime::RunHooks(Phase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase) {
      auto fn = hooks_[i].fn;  // a hook may add or remove hooks
      fn();
    }
}

void Runtime::RunPendingStarts() {
  // A component that went inactive before its Start leaves the queue: its next OnEnable queues it again, so nothing
  // waits here to be scanned every step (pools deactivate what they make in the frame they make it).
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

template <typename F>
static void ForLive(std::vector<Component*>& live, F&& f) {
  // New components may be appended while walking; destroyed ones stay until the frame's end.
  for (size_t i = 0; i < live.size(); ++i) {
    Component* c = live[i];
    if (c->started() && c->isActiveAndEnabled()) f(c);
  }
}

void Runtime::RunStep() {
  time.inFixedStep = true;
  RunPendingStarts();
  ForLive(fixedUpdating_, [](Component* c) { c->FixedUpdate(); });
  RunHooks(Phase::StepMove);
  // What the step made so far starts before it meets anything: an attack object spawned in it would otherwise
  // touch with every box its Start is about to switch off.
  RunPendingStarts();
  RunHooks(Phase::StepContacts);
  scheduler.ResumeSteps();
  RunHooks(Phase::StepLate);
  time.fixedTime += TimeState::kStep;
  ++time.stepCount;
  time.inFixedStep = false;
}

void Runtime::RunInvokes() {
  std::vector<Invocation> due;
  std::erase_if(invocations_, [&](Invocation& inv) {
    if (!inv.target) return true;
    if (inv.at > time.time) return false;
    due.push_back(std::move(inv));
    return true;
  });
  for (auto& inv : due)
    if (Component* c = inv.target.get()) CallEvent(*c, inv.method);
}

void Runtime::Frame(double realSeconds) {
  realSeconds = std::clamp(realSeconds, 0.0, 0.25);
  ++time.frameCount;
  scheduler.frameCount = time.frameCount;
  time.unscaledDeltaTime = static_cast<float>(realSeconds);
  time.deltaTime = static_cast<float>(realSeconds * time.timeScale);
  time.unscaledTime += realSeconds;
  time.time += time.deltaTime;
  scheduler.realTime = time.unscaledTime;
  scheduler.scaledTime = time.time;

  RunHooks(Phase::Input);
  RunPendingStarts();

  stepAccumulator_ += time.deltaTime;
  int steps = 0;
  while (stepAccumulator_ >= TimeState::kStep - 1e-6 && steps < maxStepsPerFrame) {
    stepAccumulator_ -= TimeState::kStep;
    RunStep();
    ++steps;
  }
  if (steps == maxStepsPerFrame) stepAccumulator_ = std::min(stepAccumulator_, static_cast<double>(TimeState::kStep));
  time.stepAlpha = static_cast<float>(std::clamp(stepAccumulator_ / TimeState::kStep, 0.0, 1.0));

  RunPendingStarts();
  ForLive(updating_, [](Component* c) { c->Update(); });
  scheduler.ResumeTimed();
  RunInvokes();
  RunHooks(Phase::Tweens);
  RunPendingStarts();
  RunHooks(Phase::Animation);
  RunPendingStarts();
  ForLive(lateUpdating_, [](Component* c) { c->LateUpdate(); });

  for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
    if (!it->object) {
      it = delayedDestroy_.erase(it);
    } else if (it->at <= time.time) {
      Object* o = it->object.get();
      it = delayedDestroy_.erase(it);
      Destroy(o);
    } else {
      ++it;
    }
  }
  // Sequences of what was destroyed this frame unwind while their owners still exist.
  scheduler.Sweep();
  ProcessDestroyQueue();
  RunHooks(Phase::Draw);
  scheduler.ResumeEndOfFrame();
  ProcessDestroyQueue();
}

void Runtime::ProcessDestroyQueue() {
  while (!destroyQueue_.empty() || !destroyedComponents_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    auto components = std::move(destroyedComponents_);
    destroyedComponents_.clear();
    for (Component* c : components) {
      if (c->awoken_) c->OnDestroy();
    }
    for (Object* o : objects) TearDown(o);
    // Drop everything that is about to go from the update lists, then free it.
    DropUpdating([](Component* c) { return c->IsDestroyed(); });
    for (Component* c : components) {
      c->object_->ForgetLookups();
      auto& list = c->object_->components_;
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // An object whose ancestor goes in the same batch is freed with it.
    for (Object* o : objects) {
      bool underAnother = false;
      for (Object* p = o->parent_; p && !underAnother; p = p->parent_)
        underAnother = std::find(objects.begin(), objects.end(), p) != objects.end();
      if (!underAnother) DestroyNow(o);
    }
  }
}

void Runtime::DestroyNow(Object* object) {
  auto& list = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
  std::erase_if(list, [object](const std::unique_ptr<Object>& p) { return p.get() == object; });
}

void Component::Invoke(std::string_view method, float delay) {
  Runtime::Get().invocations_.push_back({Ref<Component>(this), std::string(method), Runtime::Get().time.time + delay});
}

void Component::CancelInvoke(std::string_view method) {
  std::erase_if(Runtime::Get().invocations_, [&](const Runtime::Invocation& inv) {
    return inv.target.get() == this && (method.empty() || inv.method == method);
  });
}

bool Component::IsInvoking(std::string_view method) const {
  for (auto& inv : Runtime::Get().invocations_)
    if (inv.target.get() == this && (method.empty() || inv.method == method)) return true;
  return false;
}

}  // namespace rift
