#include "engine/render/row_team.h"

#include <algorithm>

namespace rift {
namespace {

// How long a helper, or the caller, keeps looking before it sleeps: the loops of one frame follow each other within
// microseconds, and a thread woken from sleep takes tens of them to run.
constexpr int kSpins = 4000;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace

RowTeam::RowTeam(int helpers) {
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { Help(); });
}

RowTeam::~RowTeam() {
  stopping_.store(true);
  round_.fetch_add(1, std::memory_order_release);
  round_.notify_all();
  for (std::thread& t : threads_) t.join();
}

RowTeam& RowTeam::Shared() {
  static RowTeam team(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 7));
  return team;
}

void RowTeam::ForRows(size_t count, size_t band, const std::function<void(size_t, size_t)>& body) {
  band = std::max<size_t>(band, 1);
  if (threads_.empty() || count <= band) {
    if (count > 0) body(0, count);
    return;
  }
  // Every helper has left the last loop (the wait below), so none reads these while they change.
  body_ = &body;
  count_ = count;
  band_ = band;
  next_.store(0, std::memory_order_relaxed);
  running_.store(helpers(), std::memory_order_relaxed);
  round_.fetch_add(1, std::memory_order_release);
  round_.notify_all();
  TakeBands();
  for (int spins = 0;; ++spins) {
    const int left = running_.load(std::memory_order_acquire);
    if (left == 0) break;
    if (spins < kSpins)
      Pause();
    else
      running_.wait(left, std::memory_order_acquire);
  }
}

void RowTeam::TakeBands() {
  const size_t bands = (count_ + band_ - 1) / band_;
  for (size_t b; (b = next_.fetch_add(1, std::memory_order_relaxed)) < bands;)
    (*body_)(b * band_, std::min(count_, (b + 1) * band_));
}

void RowTeam::Help() {
  // The round the team was made at: a helper that starts late must still join the loops run before it looked.
  uint32_t seen = 0;
  for (;;) {
    uint32_t now;
    for (int spins = 0; (now = round_.load(std::memory_order_acquire)) == seen; ++spins) {
      if (spins < kSpins)
        Pause();
      else
        round_.wait(seen, std::memory_order_acquire);
    }
    seen = now;
    if (stopping_.load()) return;
    TakeBands();
    if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) running_.notify_one();
  }
}

}  // namespace rift
