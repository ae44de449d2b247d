// A few worker threads for work that blocks or takes long and touches no game state (decoding files).
// Tasks run in the order they were given; results go back to the main thread through the caller's own means.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rift {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();  // drops tasks not yet started and waits for the running ones
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void Submit(std::function<void()> task);
  // The pool the resource loads share.
  static WorkerPool& Shared();

 private:
  void Run();
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

}  // namespace rift
