// Calls by event name written in content (button clicks, animation events), checked when they are loaded so
// that a misspelt name is reported with its file and line instead of failing silently in play.
#pragma once
#include <yaml-cpp/yaml.h>

#include <string>
#include <string_view>

#include "engine/core/field_traits.h"
#include "engine/core/type.h"

namespace rift {

// The component of `receiver` that answers `event`, or null.
Component* FindEventReceiver(const Object& receiver, std::string_view event);
// Reports "file:line: X 没有事件 Name" when no component of `receiver` answers `event`, and a bad argument
// when the argument cannot become the one the event takes. Returns the receiver.
Component* CheckEvent(LoadContext& ctx, const YAML::Node& at, const Object& receiver, std::string_view event,
                      const EventArg& arg = {});
// The same for one class, when the receiving class is known before the tree exists.
bool CheckEvent(LoadContext& ctx, const YAML::Node& at, const TypeInfo& type, std::string_view event,
                const EventArg& arg = {});
// An event argument as content writes it: an integer, a number or a text.
EventArg ParseEventArg(const YAML::Node& node);

// A field that calls one event: `GoMainMenu` (on the root of the tree) or
// `{target: Panel/Button, event: Play, arg: 3}`. The target is resolved once the tree exists.
struct EventCall {
  Ref<Component> receiver;
  std::string event;
  EventArg arg;
  // Calls the event; false when the receiver is gone.
  bool Invoke() const;
  bool empty() const { return event.empty(); }
};

template <>
struct FieldTraits<EventCall> {
  static void Load(EventCall& value, const YAML::Node& node, LoadContext& ctx);
  static void Copy(const EventCall& src, EventCall& dst, CopyContext& ctx);
};

}  // namespace rift
