// Timed sequences as C++20 coroutines. A sequence runs at once up to its first wait, can await another
// sequence, and belongs to an owner: it ends when the owner is destroyed or when it is stopped by handle.
#pragma once
#include <coroutine>
#include <exception>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <memory>
#include <utility>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace rift {

class Scheduler;

// Thrown into a suspended frame whose sequence was stopped or whose owner went, so that it unwinds through its
// own code: a frame is never destroyed while suspended (destroying one there frees some temporaries twice).
struct SequenceCancelled {};

// What every frame of a sequence shares with the scheduler's wait records and with handles.
struct SequenceState : std::enable_shared_from_this<SequenceState> {
  bool done = false;
  bool destroyed = false;
  bool stopped = false;
  bool cancelled = false;  // ended by unwinding after a stop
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
        // The awaiting frame always resumes; it unwinds in turn when this one was cancelled.
        if (p.continuation) return p.continuation;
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
  // Awaiters hold only plain pointers: the compiler may copy them bitwise into the frame.
  struct Awaiter {
    Sequence& child;
    SequenceState* parent;
    bool await_ready() const noexcept { return child.done(); }
    void await_suspend(std::coroutine_handle<> caller) noexcept;
    void await_resume() const {
      if (child.state()->cancelled || parent->Cancelled()) throw SequenceCancelled{};
    }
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
// A condition checked once a frame. Its lambda must be trivially copyable: capture references to the sequence's
// own locals (they live as long as the wait) or plain values, never owning objects. The compiler may relocate the
// operands of a co_await bitwise, which would free an owning capture twice.
class Condition {
 public:
  static constexpr size_t kCapacity = 48;
  template <typename F>
  requires std::is_invocable_r_v<bool, const F&> &&
      (!std::is_same_v<std::decay_t<F>, Condition>)Condition(const F& f) {  // NOLINT: converts from any lambda
    static_assert(std::is_trivially_copyable_v<F>,
                  "a wait condition captures references or plain values only (see Condition)");
    static_assert(sizeof(F) <= kCapacity && alignof(F) <= alignof(std::max_align_t), "wait condition too large");
    std::memcpy(storage_, &f, sizeof(F));
    call_ = [](const void* self) { return static_cast<bool>((*static_cast<const F*>(self))()); };
  }
  bool operator()() const { return call_(storage_); }

 private:
  alignas(std::max_align_t) unsigned char storage_[kCapacity];
  bool (*call_)(const void*);
};

struct WaitUntil {  // checked once a frame
  Condition condition;
};
struct WaitWhile {
  Condition condition;
};

enum class WaitKind { Seconds, RealSeconds, Frame, EndOfFrame, Step, Until };

// One suspended frame waiting for something. Records are kept in insertion order.
struct WaitRecord {
  WaitKind kind;
  double until = 0;  // for timed waits: the clock value at which it resumes
  std::optional<Condition> condition;
  bool negate = false;  // a WaitWhile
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
  void Add(std::unique_ptr<WaitRecord> record);
  // Stops every root sequence that belongs to this owner.
  void StopOwnedBy(const std::shared_ptr<Tracked::Life>& owner);

  void ResumeTimed();       // scaled and real seconds, frame waits and conditions
  void ResumeSteps();       // physics-step waits
  void ResumeEndOfFrame();  // end-of-frame waits
  // Unwinds cancelled sequences, then destroys the finished roots.
  void Sweep();
  // Destroys every sequence (scene teardown in tests, shutdown).
  void Clear();
  size_t pendingCount() const { return waits_.size(); }
  size_t rootCount() const { return roots_.size(); }

 private:
  using WaitList = std::vector<std::unique_ptr<WaitRecord>>;
  void Resume(WaitList& list, const std::function<bool(WaitRecord&)>& ready);
  void UnwindCancelled();
  WaitList waits_;
  WaitList stepWaits_;
  WaitList endWaits_;
  std::vector<Sequence> roots_;
  Scheduler* previous_ = nullptr;
};

// Holds only plain pointers, since the compiler may copy an awaiter bitwise into the coroutine frame. The record
// is made only when the wait really suspends, and from then on belongs to the scheduler.
struct WaitAwaiter {
  WaitRecord* record = nullptr;  // null when the wait is over before it starts
  SequenceState* frame = nullptr;
  bool await_ready() const noexcept { return record == nullptr; }
  void await_suspend(std::coroutine_handle<> h) {
    record->handle = h;
    Scheduler::Current().Add(std::unique_ptr<WaitRecord>(record));
  }
  void await_resume() const {
    if (frame->Cancelled()) throw SequenceCancelled{};
  }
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
    return Sequence::Awaiter{wait, state.get()};
  } else {
    return MakeAwaiter(std::forward<W>(wait), state);
  }
}

}  // namespace rift
