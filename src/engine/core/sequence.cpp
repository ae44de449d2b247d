/*
 * Files the waits of suspended coroutines as records, resumes those that are ready and unwinds
 * those that were stopped. A co_await on a wait goes through MakeAwaiter, and its record through
 * Add into one of three lists, which the Resume passes work off. Stopping only sets a flag in the
 * shared SequenceState: the frame meets it when next resumed, throws SequenceCancelled, and the
 * frame awaiting it unwinds in turn. Finished roots stay allocated until Sweep or Clear.
 */
#include "engine/core/sequence.h"

#include "engine/core/log.h"

namespace rift {

// Adopt sets the owner on the root alone, so a nested frame finds it by walking up. A parent that
// no longer exists counts as cancelled.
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

// Rethrows to sort by type. Only a cancellation sets `cancelled`, which makes the awaiting frame
// throw too; after any other exception that frame goes on as if this one had ended normally,
// unless it is cancelled itself.
void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const SequenceCancelled&) {
    state->cancelled = true;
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
  p.state->parent = parent->weak_from_this();
}

namespace {
Scheduler* g_current = nullptr;
}

Scheduler::Scheduler(bool makeCurrent) {
  if (makeCurrent) previous_ = g_current, g_current = this;
}
Scheduler::~Scheduler() {
  // Runs while this scheduler can still be the current one, so a wait filed during unwinding lands
  // in its own lists.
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
  // The sequence has already run to its first wait; one that ended there is not kept, and its
  // handle reads as not running.
  if (sequence.done()) return handle;
  sequence.state()->hasOwner = owner != nullptr;
  sequence.state()->owner = owner;
  roots_.push_back(std::move(sequence));
  return handle;
}

// Only marks the roots; they unwind at the next Sweep or when a wait of theirs is next looked at.
// A null owner matches the roots adopted without one.
void Scheduler::StopOwnedBy(const std::shared_ptr<Tracked::Life>& owner) {
  for (auto& root : roots_)
    if (root.state()->owner == owner) root.state()->stopped = true;
}

void Scheduler::Add(std::unique_ptr<WaitRecord> record) {
  record->frame = frameCount;
  switch (record->kind) {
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

void Scheduler::Resume(WaitList& list, const std::function<bool(WaitRecord&)>& ready) {
  // Waits filed while this pass runs belong to the next pass.
  WaitList current = std::move(list);
  list.clear();
  WaitList remaining;
  remaining.reserve(current.size());
  for (auto& record : current) {
    // The record shares the state, so the flag outlives the frame; the handle of a destroyed frame
    // must not be resumed.
    if (record->state->destroyed) continue;
    // A cancelled frame resumes only to unwind.
    if (!record->state->Cancelled() && !ready(*record)) {
      remaining.push_back(std::move(record));
      continue;
    }
    record->handle.resume();
  }
  for (auto& r : list) remaining.push_back(std::move(r));
  list = std::move(remaining);
}

void Scheduler::ResumeTimed() {
  Resume(waits_, [this](WaitRecord& r) {
    // A wait filed in frame 10 is first ready in frame 11, so even WaitSeconds{0} outlasts the
    // current frame.
    if (r.frame >= frameCount) return false;
    switch (r.kind) {
      case WaitKind::Seconds:
        return scaledTime >= r.until;
      case WaitKind::RealSeconds:
        return realTime >= r.until;
      case WaitKind::Frame:
        return true;
      case WaitKind::Until:
        return (*r.condition)() != r.negate;
      default:
        return true;
    }
  });
}

// No frame check here: with several physics steps in one frame, each can resume a wait filed
// during the one before.
void Scheduler::ResumeSteps() {
  Resume(stepWaits_, [](WaitRecord&) { return true; });
}

void Scheduler::ResumeEndOfFrame() {
  Resume(endWaits_, [](WaitRecord&) { return true; });
}

void Scheduler::UnwindCancelled() {
  auto unwind = [](WaitList& list) {
    WaitList hit;
    std::erase_if(list, [&](std::unique_ptr<WaitRecord>& r) {
      if (r->state->destroyed) return true;
      if (!r->state->Cancelled()) return false;
      hit.push_back(std::move(r));
      return true;
    });
    // Checked again because unwinding one frame destroys its locals, which may include the frame
    // of a later record.
    for (auto& r : hit)
      if (!r->state->destroyed) r->handle.resume();
  };
  unwind(waits_);
  unwind(stepWaits_);
  unwind(endWaits_);
}

void Scheduler::Sweep() {
  // Must come first: it brings stopped roots to their end, so that they count as done below and
  // are not destroyed at a wait.
  UnwindCancelled();
  std::erase_if(roots_, [](const Sequence& s) { return s.done(); });
}

void Scheduler::Clear() {
  for (auto& root : roots_) root.state()->stopped = true;
  // Unwinding files nothing that runs, but walk until every list is empty.
  for (int pass = 0; pass < 8 && (!waits_.empty() || !stepWaits_.empty() || !endWaits_.empty()); ++pass) {
    UnwindCancelled();
    // Marks the waiting frames themselves, which also reaches sequences outside roots_; the next
    // pass unwinds them.
    for (auto* list : {&waits_, &stepWaits_, &endWaits_})
      for (auto& r : *list) r->state->stopped = true;
  }
  // Moved out first, since destroying frames runs destructors that may call back into this
  // scheduler.
  auto roots = std::move(roots_);
  roots_.clear();
  roots.clear();
  waits_.clear();
  stepWaits_.clear();
  endWaits_.clear();
}

namespace {
WaitAwaiter Timed(WaitKind kind, double until, const std::shared_ptr<SequenceState>& s) {
  return WaitAwaiter{new WaitRecord{.kind = kind, .until = until, .state = s}, s.get()};
}
}  // namespace

// The deadline is fixed when the wait starts: 0.5 seconds from scaledTime 2.0 gives 2.5, and the
// first timed pass at or past that resumes it.
WaitAwaiter MakeAwaiter(WaitSeconds w, std::shared_ptr<SequenceState> s) {
  return Timed(WaitKind::Seconds, Scheduler::Current().scaledTime + w.seconds, s);
}
WaitAwaiter MakeAwaiter(WaitRealSeconds w, std::shared_ptr<SequenceState> s) {
  return Timed(WaitKind::RealSeconds, Scheduler::Current().realTime + w.seconds, s);
}
WaitAwaiter MakeAwaiter(WaitFrame, std::shared_ptr<SequenceState> s) { return Timed(WaitKind::Frame, 0, s); }
WaitAwaiter MakeAwaiter(WaitEndOfFrame, std::shared_ptr<SequenceState> s) { return Timed(WaitKind::EndOfFrame, 0, s); }
WaitAwaiter MakeAwaiter(WaitStep, std::shared_ptr<SequenceState> s) { return Timed(WaitKind::Step, 0, s); }
WaitAwaiter MakeAwaiter(WaitUntil w, std::shared_ptr<SequenceState> s) {
  // A condition that already holds gives a null record, so the sequence runs on without
  // suspending.
  if (w.condition()) return WaitAwaiter{nullptr, s.get()};
  WaitAwaiter a = Timed(WaitKind::Until, 0, s);
  a.record->condition = w.condition;
  return a;
}
WaitAwaiter MakeAwaiter(WaitWhile w, std::shared_ptr<SequenceState> s) {
  if (!w.condition()) return WaitAwaiter{nullptr, s.get()};
  WaitAwaiter a = Timed(WaitKind::Until, 0, s);
  a.record->condition = w.condition;
  // Flips the test in ResumeTimed: the wait is over once the condition returns false.
  a.record->negate = true;
  return a;
}

}  // namespace rift
