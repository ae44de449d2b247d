/*
 * Reads event calls from content and checks them while it loads, so that an unknown event or a
 * wrong argument is reported at its node. Loading a field stores the name and argument at once but
 * defers the search for the receiver, because the target may be built later. The deferred step
 * stores the component that answers the event, and invoking the call goes straight to it.
 */
#include "engine/scene/event_call.h"

namespace rift {

Component* FindEventReceiver(const Object& receiver, std::string_view event) {
  for (auto& c : receiver.components())
    if (!c->IsDestroyed() && c->type().FindEvent(event)) return c.get();
  return nullptr;
}

namespace {
bool CheckArgument(LoadContext& ctx, const YAML::Node& at, const EventInfo& info, const EventArg& arg) {
  EventArg converted;
  if (ConvertEventArg(arg, info.arg, converted)) return true;
  ctx.Error(at, fmt::format("事件 {} 的参数不对", info.name));
  return false;
}
}  // namespace

Component* CheckEvent(LoadContext& ctx, const YAML::Node& at, const Object& receiver, std::string_view event,
                      const EventArg& arg) {
  Component* c = FindEventReceiver(receiver, event);
  if (!c) {
    ctx.Error(at, fmt::format("{} 上没有事件 {}", receiver.name(), event));
    return nullptr;
  }
  // The result is dropped: a bad argument is reported, yet the component is still returned, so
  // null here means only that nobody answers the event.
  CheckArgument(ctx, at, *c->type().FindEvent(event), arg);
  return c;
}

bool CheckEvent(LoadContext& ctx, const YAML::Node& at, const TypeInfo& type, std::string_view event,
                const EventArg& arg) {
  const EventInfo* info = type.FindEvent(event);
  if (!info) {
    ctx.Error(at, fmt::format("{} 没有事件 {}", type.name, event));
    return false;
  }
  return CheckArgument(ctx, at, *info, arg);
}

EventArg ParseEventArg(const YAML::Node& node) {
  if (!node || node.IsNull() || !node.IsScalar()) return {};
  // Integers go first because 3 would also decode as a float: 3 gives an int, 3.5 a float, and
  // Play stays text.
  int i = 0;
  if (YAML::convert<int>::decode(node, i)) return i;
  float f = 0;
  if (YAML::convert<float>::decode(node, f)) return f;
  return node.Scalar();
}

bool EventCall::Invoke() const {
  Component* c = receiver.get();
  return c && CallEvent(*c, event, arg);
}

void FieldTraits<EventCall>::Load(EventCall& value, const YAML::Node& node, LoadContext& ctx) {
  value = EventCall{};
  if (node.IsNull()) return;
  std::string target = ".";
  // reset, not assignment: assigning a YAML node writes through to the node it refers to.
  YAML::Node eventNode;
  eventNode.reset(node);
  if (node.IsMap()) {
    eventNode.reset(node["event"]);
    if (!eventNode || !eventNode.IsScalar()) {
      ctx.Error(node, "需要 event");
      return;
    }
    if (const YAML::Node t = node["target"]; t && t.IsScalar()) target = t.Scalar();
    value.arg = ParseEventArg(node["arg"]);
  } else if (!node.IsScalar()) {
    ctx.Error(node, "需要一个事件名");
    return;
  }
  value.event = eventNode.Scalar();
  // `value` and `ctx` are held by reference and must stay where they are until the fixups run; the
  // locals are copied.
  ctx.Defer([&value, &ctx, target, eventNode] {
    if (Object* receiver = ctx.ResolveObject(eventNode, target))
      value.receiver = CheckEvent(ctx, eventNode, *receiver, value.event, value.arg);
  });
}

void FieldTraits<EventCall>::Copy(const EventCall& src, EventCall& dst, CopyContext& ctx) {
  dst.receiver = ctx.Remap(src.receiver.get());
  dst.event = src.event;
  dst.arg = src.arg;
}

}  // namespace rift
