// The game's log: three levels, to standard error and to a file in the data folder.
#pragma once
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace rift {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Write(LogLevel level, std::string_view message);
// Adds the file sink once the data folder is known.
void OpenFile(const std::string& path);
// Tests and the lab watch the log through a listener; returns an id for RemoveListener.
int AddListener(std::function<void(LogLevel, std::string_view)> listener);
void RemoveListener(int id);
// Counts of warnings and errors since start, for the lab's summaries.
int WarningCount();
int ErrorCount();

template <typename... A>
void Info(fmt::format_string<A...> f, A&&... a) {
  Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
  Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void Error(fmt::format_string<A...> f, A&&... a) {
  Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}
}  // namespace Log

}  // namespace rift
