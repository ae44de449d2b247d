#include "engine/core/sequence.h"

#include "engine/core/log.h"

namespace rift {

bool SequenceState::Cancelled() const {
  std::shared_ptr<SequenceState> hold;  // keeps the frame being looked at alive while walking up
  const SequenceState* s = this;
  while (true) {
    if (s->destroyed || s->stopped) return true;
    if (s->hasOwner && (!s->owner || !s->owner->target || s->owner->target->IsDestroyed())) return true;
    if (!s->hasParent) return false;
    hold = s->parent.lock();
    if (!hold) return true;
    s = hold.get();
  }
}

void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("序列异常：{}", e.what());
  } catch (...) {
    Log::Error("序列异常");
  }
  state->done = true;
}

void Sequence::Awaiter::await_suspend(std::coroutine_handle<> caller) noexcept {
  auto& p = child.handle_.promise();
  p.continuation = caller;
  p.state->hasParent = true;
  p.state->parent = parent;
}

namespace {
Scheduler* g_current = nullptr;
}

Scheduler::Scheduler(bool makeCurrent) {
  if (makeCurrent) previous_ = g_current, g_current = this;
}
Scheduler::~Scheduler() {
  Clear();
  if (g_current == this) g_current = previous_;
}

Scheduler& Scheduler::Current() {
  static Scheduler fallback(false);  // waits filed with no runtime never resume
  return g_current ? *g_current : fallback;
}

SequenceHandle Scheduler::Adopt(Sequence sequence, const std::shared_ptr<Tracked::Life>& owner) {
  if (!sequence) return {};
  SequenceHandle handle{sequence.state()};
  if (sequence.done()) return handle;
  sequence.state()->hasOwner = owner != nullptr;
  sequence.state()->owner = owner;
  roots_.push_back(std::move(sequence));
  return handle;
}

void Scheduler::StopOwnedBy(const std::shared_ptr<Tracked::Life>& owner) {
  for (auto& root : roots_)
    if (root.state()->owner == owner) root.state()->stopped = true;
}

void Scheduler::Add(WaitRecord record) {
  record.frame = frameCount;
  switch (record.kind) {
    case WaitKind::Step:
      stepWaits_.push_back(std::move(record));
      break;
    case WaitKind::EndOfFrame:
      endWaits_.push_back(std::move(record));
      break;
    default:
      waits_.push_back(std::move(record));
      break;
  }
}

void Scheduler::Resume(std::vector<WaitRecord>& list, const std::function<bool(WaitRecord&)>& ready) {
  // Waits filed while this pass runs belong to the next pass.
  std::vector<WaitRecord> current = std::move(list);
  list.clear();
  std::vector<WaitRecord> remaining;
  remaining.reserve(current.size());
  for (auto& record : current) {
    if (record.state->Cancelled()) continue;
    if (!ready(record)) {
      remaining.push_back(std::move(record));
      continue;
    }
    record.handle.resume();
  }
  for (auto& r : list) remaining.push_back(std::move(r));
  list = std::move(remaining);
}

void Scheduler::ResumeTimed() {
  Resume(waits_, [this](WaitRecord& r) {
    if (r.frame >= frameCount) return false;
    switch (r.kind) {
      case WaitKind::Seconds:
        return scaledTime >= r.until;
      case WaitKind::RealSeconds:
        return realTime >= r.until;
      case WaitKind::Frame:
        return true;
      case WaitKind::Until:
        return r.condition();
      default:
        return true;
    }
  });
}

void Scheduler::ResumeSteps() {
  Resume(stepWaits_, [](WaitRecord&) { return true; });
}

void Scheduler::ResumeEndOfFrame() {
  Resume(endWaits_, [](WaitRecord&) { return true; });
}

void Scheduler::Sweep() {
  std::erase_if(roots_, [](const Sequence& s) { return s.done() || s.state()->Cancelled(); });
}

void Scheduler::Clear() {
  // Destroying a frame can run destructors that file nothing new, but walk a moved-out list all the same.
  auto roots = std::move(roots_);
  roots_.clear();
  roots.clear();
  waits_.clear();
  stepWaits_.clear();
  endWaits_.clear();
}

namespace {
WaitAwaiter Timed(WaitKind kind, double until, std::shared_ptr<SequenceState> s) {
  WaitAwaiter a{WaitRecord{kind, until, nullptr, {}, std::move(s)}};
  return a;
}
}  // namespace

WaitAwaiter MakeAwaiter(WaitSeconds w, std::shared_ptr<SequenceState> s) {
  auto& sch = Scheduler::Current();
  return Timed(WaitKind::Seconds, sch.scaledTime + w.seconds, std::move(s));
}
WaitAwaiter MakeAwaiter(WaitRealSeconds w, std::shared_ptr<SequenceState> s) {
  auto& sch = Scheduler::Current();
  return Timed(WaitKind::RealSeconds, sch.realTime + w.seconds, std::move(s));
}
WaitAwaiter MakeAwaiter(WaitFrame, std::shared_ptr<SequenceState> s) { return Timed(WaitKind::Frame, 0, std::move(s)); }
WaitAwaiter MakeAwaiter(WaitEndOfFrame, std::shared_ptr<SequenceState> s) {
  return Timed(WaitKind::EndOfFrame, 0, std::move(s));
}
WaitAwaiter MakeAwaiter(WaitStep, std::shared_ptr<SequenceState> s) { return Timed(WaitKind::Step, 0, std::move(s)); }
WaitAwaiter MakeAwaiter(WaitUntil w, std::shared_ptr<SequenceState> s) {
  WaitAwaiter a = Timed(WaitKind::Until, 0, std::move(s));
  a.ready = w.condition();
  a.record.condition = std::move(w.condition);
  return a;
}
WaitAwaiter MakeAwaiter(WaitWhile w, std::shared_ptr<SequenceState> s) {
  return MakeAwaiter(WaitUntil{[c = std::move(w.condition)] { return !c(); }}, std::move(s));
}

}  // namespace rift
