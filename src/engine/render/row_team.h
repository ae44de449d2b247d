// A few threads that share a loop over rows with the thread that runs it, for short work of the frame that the
// processor rasteriser's own threads would otherwise watch idle (the glow worked out in memory, between one wait for
// the rasteriser and the next draw). The helpers sleep between loops.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace rift {

class RowTeam {
 public:
  // `helpers` threads besides the caller's; none runs every loop on the caller alone.
  explicit RowTeam(int helpers);
  ~RowTeam();
  RowTeam(const RowTeam&) = delete;
  RowTeam& operator=(const RowTeam&) = delete;

  // Calls `body(begin, end)` over bands of [0, count) of `band` rows each, on the helpers and the caller, and
  // returns when every band is done. Bands may run in any order and at once: each must touch only its own rows.
  void ForRows(size_t count, size_t band, const std::function<void(size_t, size_t)>& body);
  int helpers() const { return static_cast<int>(threads_.size()); }

  // The team of the processor rasteriser's spare cores: one helper less than the cores, seven at most.
  static RowTeam& Shared();

 private:
  void Help();
  void TakeBands();

  std::vector<std::thread> threads_;
  std::atomic<uint32_t> round_{0};  // a new loop starts when it moves
  std::atomic<int> running_{0};     // helpers still in the current loop
  std::atomic<size_t> next_{0};     // the next band to take
  std::atomic<bool> stopping_{false};
  size_t count_ = 0, band_ = 1;
  const std::function<void(size_t, size_t)>* body_ = nullptr;
};

}  // namespace rift
