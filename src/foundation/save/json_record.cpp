/*
 * Keeps, for each thread, the path of the JSON member being read and a chain of note lists, and
 * converts type names, floats and text for the record templates. Path steps are pushed and popped
 * with their scopes, so a note raised deep in a nested read carries its full path. It goes to the
 * innermost open list, or to the log when none is open.
 */
#include "foundation/save/json_record.h"

#include "engine/core/log.h"

namespace rift {

namespace {

// The member being read on this thread, step by step, and the notes of the innermost reading.
thread_local std::vector<std::string> tPath;
thread_local JsonReadNotes* tNotes = nullptr;

std::string CurrentPath() {
  std::string path;
  for (auto& step : tPath) {
    // Index steps attach without a dot: "fighters", "[2]", "name" gives "fighters[2].name".
    if (!path.empty() && step.front() != '[') path += '.';
    path += step;
  }
  return path;
}

}  // namespace

JsonPathStep::JsonPathStep(std::string step) { tPath.push_back(std::move(step)); }
JsonPathStep::~JsonPathStep() { tPath.pop_back(); }

JsonReadNotes::JsonReadNotes() : outer_(tNotes) { tNotes = this; }
// Relies on nested lists ending in reverse order of creation, as scoped locals do.
JsonReadNotes::~JsonReadNotes() { tNotes = outer_; }

void NoteJsonRead(std::string what) {
  JsonReadNote note{CurrentPath(), std::move(what)};
  if (tNotes)
    tNotes->notes_.push_back(std::move(note));
  else
    Log::Warning("字段 {} {}", note.field, note.what);
}

std::string JsonTypeName(std::string_view typeText) {
  std::string_view name = typeText.substr(0, typeText.find(','));
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

Json JsonFloat(float value) {
  if (!std::isfinite(value)) return 0.0;  // JSON has no infinities; a broken value must not spoil the file
  char buffer[32];
  // Widening 0.1f directly would store 0.10000000149011612.
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  double d = 0;
  std::from_chars(buffer, end, d);
  return d;
}

void WarnSkippedJsonEntry(std::string_view typeText, std::string_view expected) {
  Log::Warning("存档中的类型 {} 不属于 {}，已跳过该条目", typeText, expected);
}

Json ParseJsonText(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Readers catch JsonError, so the parser's own exception type stays in here.
    throw JsonError(e.what());
  }
}

}  // namespace rift
