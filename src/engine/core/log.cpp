/*
 * Sends each message through one spdlog logger and then to the registered listeners. The functions
 * share a single State that holds the logger, the listeners and the two counters. Write counts a
 * warning or error before logging it; OpenFile adds a file sink to the same logger and reports a
 * failure through Write.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>

namespace rift::Log {
namespace {
struct State {
  std::shared_ptr<spdlog::logger> logger;
  std::map<int, std::function<void(LogLevel, std::string_view)>> listeners;
  int nextListener = 1;
  int warnings = 0;
  int errors = 0;
};

// The static local is built on the first call, so logging also works from static initialisers
// elsewhere.
State& GetState() {
  static State state = [] {
    State s;
    auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    s.logger = std::make_shared<spdlog::logger>("rift", sink);
    s.logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    s.logger->set_level(spdlog::level::info);
    s.logger->flush_on(spdlog::level::warn);
    return s;
  }();
  return state;
}
}  // namespace

void Write(LogLevel level, std::string_view message) {
  State& s = GetState();
  switch (level) {
    case LogLevel::Info:
      s.logger->info(message);
      break;
    case LogLevel::Warning:
      ++s.warnings;
      s.logger->warn(message);
      break;
    case LogLevel::Error:
      ++s.errors;
      s.logger->error(message);
      break;
  }
  // A listener may add or remove listeners; walk a copy.
  auto listeners = s.listeners;
  for (auto& [id, fn] : listeners) fn(level, message);
}

void OpenFile(const std::string& path) {
  State& s = GetState();
  try {
    // True truncates an existing file.
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
    // The logger's set_pattern reached only the sinks it had then, so this one needs its own.
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    s.logger->sinks().push_back(sink);
  } catch (const spdlog::spdlog_ex& e) {
    Write(LogLevel::Warning, fmt::format("无法打开日志文件 {}: {}", path, e.what()));
  }
}

int AddListener(std::function<void(LogLevel, std::string_view)> listener) {
  State& s = GetState();
  // Ids rise from 1 and are not reused, so a stale id cannot remove a newer listener.
  int id = s.nextListener++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void RemoveListener(int id) { GetState().listeners.erase(id); }
int WarningCount() { return GetState().warnings; }
int ErrorCount() { return GetState().errors; }

}  // namespace rift::Log
