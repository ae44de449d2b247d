// Timed sequences as C++20 coroutines. A sequence runs at once up to its first wait, can await another
// sequence, and belongs to an owner: it ends when the owner is destroyed or when it is stopped by handle.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace rift {

class Scheduler;

// What every frame of a sequence shares with the scheduler's wait records and with handles.
struct SequenceState {
  bool done = false;
  bool destroyed = false;
  bool stopped = false;
  bool hasParent = false;
  bool hasOwner = false;
  std::weak_ptr<SequenceState> parent;
  std::shared_ptr<Tracked::Life> owner;
  // True when this frame, one of the frames awaiting it, or its owner has gone.
  bool Cancelled() const;
};

class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    std::shared_ptr<SequenceState> state = std::make_shared<SequenceState>();
    std::coroutine_handle<> continuation;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        auto& p = h.promise();
        p.state->done = true;
        if (p.continuation && !p.state->Cancelled()) return p.continuation;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    // Every co_await in a sequence goes through here, so waits know which frame they belong to.
    template <typename W>
    auto await_transform(W&& wait);
    ~promise_type() { state->destroyed = true; }
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Sequence() { Reset(); }

  bool done() const { return !handle_ || handle_.promise().state->done; }
  const std::shared_ptr<SequenceState>& state() const { return handle_.promise().state; }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Awaiting a sequence resumes the caller when it ends; stopping the caller stops it too.
  struct Awaiter {
    Sequence& child;
    std::shared_ptr<SequenceState> parent;
    bool await_ready() const noexcept { return child.done(); }
    void await_suspend(std::coroutine_handle<> caller) noexcept;
    void await_resume() const noexcept {}
  };

 private:
  friend class Scheduler;
  explicit Sequence(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

// Stops a running sequence; reads as not running once it ended.
struct SequenceHandle {
  std::weak_ptr<SequenceState> state;
  bool running() const {
    auto s = state.lock();
    return s && !s->done && !s->Cancelled();
  }
  void Stop() const {
    if (auto s = state.lock()) s->stopped = true;
  }
};

// The waits. Each is an awaitable that files a record with the scheduler.
struct WaitSeconds {  // scaled game time
  float seconds;
};
struct WaitRealSeconds {  // wall-clock time, unaffected by the time scale
  float seconds;
};
struct WaitFrame {};       // the next frame's sequence phase
struct WaitEndOfFrame {};  // after this frame is drawn
struct WaitStep {};        // the next physics step
struct WaitUntil {         // checked once a frame
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

enum class WaitKind { Seconds, RealSeconds, Frame, EndOfFrame, Step, Until };

// One suspended frame waiting for something. Records are kept in insertion order.
struct WaitRecord {
  WaitKind kind;
  double until = 0;  // for timed waits: the clock value at which it resumes
  std::function<bool()> condition;
  std::coroutine_handle<> handle;
  std::shared_ptr<SequenceState> state;
  long frame = 0;
};

// Resumes the waits of the sequences. The runtime owns one; tests may make their own.
class Scheduler {
 public:
  Scheduler() : Scheduler(true) {}
  explicit Scheduler(bool makeCurrent);
  ~Scheduler();
  static Scheduler& Current();

  // The clocks the waits are measured on; the runtime advances them.
  double scaledTime = 0;
  double realTime = 0;
  long frameCount = 0;

  // Takes a root sequence that was started; it is destroyed when it ends or is cancelled.
  SequenceHandle Adopt(Sequence sequence, const std::shared_ptr<Tracked::Life>& owner);
  void Add(WaitRecord record);
  // Stops every root sequence that belongs to this owner.
  void StopOwnedBy(const std::shared_ptr<Tracked::Life>& owner);

  void ResumeTimed();       // scaled and real seconds, frame waits and conditions
  void ResumeSteps();       // physics-step waits
  void ResumeEndOfFrame();  // end-of-frame waits
  // Destroys finished and cancelled root sequences.
  void Sweep();
  // Destroys every sequence (scene teardown in tests, shutdown).
  void Clear();
  size_t pendingCount() const { return waits_.size(); }
  size_t rootCount() const { return roots_.size(); }

 private:
  void Resume(std::vector<WaitRecord>& list, const std::function<bool(WaitRecord&)>& ready);
  std::vector<WaitRecord> waits_;
  std::vector<WaitRecord> stepWaits_;
  std::vector<WaitRecord> endWaits_;
  std::vector<Sequence> roots_;
  Scheduler* previous_ = nullptr;
};

struct WaitAwaiter {
  WaitRecord record;
  bool ready = false;
  bool await_ready() const noexcept { return ready; }
  void await_suspend(std::coroutine_handle<> h) {
    record.handle = h;
    Scheduler::Current().Add(std::move(record));
  }
  void await_resume() const noexcept {}
};

WaitAwaiter MakeAwaiter(WaitSeconds w, std::shared_ptr<SequenceState> s);
WaitAwaiter MakeAwaiter(WaitRealSeconds w, std::shared_ptr<SequenceState> s);
WaitAwaiter MakeAwaiter(WaitFrame w, std::shared_ptr<SequenceState> s);
WaitAwaiter MakeAwaiter(WaitEndOfFrame w, std::shared_ptr<SequenceState> s);
WaitAwaiter MakeAwaiter(WaitStep w, std::shared_ptr<SequenceState> s);
WaitAwaiter MakeAwaiter(WaitUntil w, std::shared_ptr<SequenceState> s);
WaitAwaiter MakeAwaiter(WaitWhile w, std::shared_ptr<SequenceState> s);

template <typename W>
auto Sequence::promise_type::await_transform(W&& wait) {
  if constexpr (std::is_same_v<std::decay_t<W>, Sequence>) {
    return Sequence::Awaiter{wait, state};
  } else {
    return MakeAwaiter(std::forward<W>(wait), state);
  }
}

}  // namespace rift
