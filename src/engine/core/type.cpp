/*
 * Looks up component classes, their fields and their events by name, and calls events with
 * converted arguments. Registration fills one static TypeInfo per class and adds it to the
 * registry's name map; lookups then follow base pointers up to Component. CallEvent finds the
 * event, converts the argument to the kind its method takes and only then invokes it.
 */
#include "engine/core/type.h"

#include <charconv>

#include "engine/core/log.h"

namespace rift {

// Registering Component as its own base leaves its base pointer null, which ends the walks up the
// chain.
RIFT_REGISTER(Component, Component);

// Searches the class before its bases, so a derived field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const EventInfo* TypeInfo::FindEvent(std::string_view event) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& e : t->events)
      if (e.name == event) return &e;
  return nullptr;
}

// Compares addresses, which works because Of<T> holds a single TypeInfo per class. A class counts
// as its own kind, so DerivedFrom includes the base itself if registered.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

TypeRegistry& TypeRegistry::Get() {
  // Built on first use, because RIFT_REGISTER runs during static initialisation, whose order
  // between source files is not fixed.
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(const TypeInfo& base) const {
  std::vector<const TypeInfo*> out;
  for (auto& [name, info] : byName_)
    if (info->IsA(base)) out.push_back(info);
  return out;
}

// The name must be set beforehand. A second class under the same name replaces the first in
// lookups.
void TypeRegistry::Add(TypeInfo* info) { byName_[info->name] = info; }

namespace {
// Numbers in content are read the same way whatever the locale.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be a number: "12" passes, while "12px", an empty text or a value out of
  // range fails.
  return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

// On success `out` holds exactly the type of `kind`, which the std::get in the event's lambda
// relies on. A missing argument becomes 0 or an empty string.
bool ConvertEventArg(const EventArg& in, ArgKind kind, EventArg& out) {
  switch (kind) {
    case ArgKind::None:
      out = std::monostate{};
      return true;
    case ArgKind::String:
      if (auto* s = std::get_if<std::string>(&in))
        out = *s;
      else if (auto* i = std::get_if<int>(&in))
        out = std::to_string(*i);
      else if (auto* f = std::get_if<float>(&in))
        out = fmt::format("{}", *f);
      else
        out = std::string();
      return true;
    case ArgKind::Int:
      // Floats are cut towards zero, so 2.7 gives 2, but the text "2.7" fails because parsing
      // stops at the point.
      if (auto* i = std::get_if<int>(&in))
        out = *i;
      else if (auto* f = std::get_if<float>(&in))
        out = static_cast<int>(*f);
      else if (auto* s = std::get_if<std::string>(&in)) {
        int v = 0;
        if (!ParseNumber(*s, v)) return false;
        out = v;
      } else
        out = 0;
      return true;
    case ArgKind::Float:
      if (auto* f = std::get_if<float>(&in))
        out = *f;
      else if (auto* i = std::get_if<int>(&in))
        out = static_cast<float>(*i);
      else if (auto* s = std::get_if<std::string>(&in)) {
        float v = 0;
        if (!ParseNumber(*s, v)) return false;
        out = v;
      } else
        out = 0.0f;
      return true;
  }
  return false;
}

bool CallEvent(Component& target, std::string_view event, const EventArg& arg) {
  const EventInfo* e = target.type().FindEvent(event);
  if (!e) {
    Log::Warning("{} 没有事件 {}", target.type().name, event);
    return false;
  }
  EventArg converted;
  if (!ConvertEventArg(arg, e->arg, converted)) {
    Log::Warning("{}.{} 的参数无法转换", target.type().name, event);
    return false;
  }
  e->call(target, converted);
  return true;
}

}  // namespace rift
