/*
 * Parses, loads, copies and runs the calls that content binds to UI events. Loading checks the
 * class and event names at once but defers finding the target object; at run time Call looks up
 * the component on that target and sends it the event.
 */
#include "engine/ui/controls/ui_event.h"

#include <charconv>

#include "engine/core/log.h"

namespace rift {

bool PersistentCall::Parse(const std::string& text, std::string& path, PersistentCall& out, std::string& error) {
  std::string head = text, argText;
  // The first space ends the head, so an object path cannot contain one, while the argument may
  // hold spaces, colons and dots.
  if (size_t space = text.find(' '); space != std::string::npos) {
    head = text.substr(0, space);
    argText = text.substr(text.find_first_not_of(' ', space) == std::string::npos ? text.size()
                                                                                  : text.find_first_not_of(' ', space));
  }
  size_t colon = head.rfind(':');
  size_t dot = head.rfind('.');
  if (colon == std::string::npos || dot == std::string::npos || dot < colon) {
    error = "调用应写作 路径:类.方法 [参数]: " + text;
    return false;
  }
  path = head.substr(0, colon);
  out.component = head.substr(colon + 1, dot - colon - 1);
  out.method = head.substr(dot + 1);
  out.hasArg = !argText.empty();
  if (out.hasArg) {
    // Numbers stay numbers: an int when it is whole, else a float; anything else is a string.
    int i = 0;
    float f = 0;
    const char* b = argText.data();
    const char* e = b + argText.size();
    // The whole text must be consumed: "0.5" stops the int parse at the dot and becomes a float,
    // "5x" stays a string. A whole number too big for an int also falls through to float.
    if (auto [p, ec] = std::from_chars(b, e, i); ec == std::errc() && p == e)
      out.arg = i;
    else if (auto [p2, ec2] = std::from_chars(b, e, f); ec2 == std::errc() && p2 == e)
      out.arg = f;
    else
      out.arg = argText;
  }
  return true;
}

void PersistentCall::Call(const EventArg& value) const {
  Object* o = target.get();
  // A call without a living target is skipped silently; a target lacking the component logs a
  // warning.
  if (!o) return;
  const TypeInfo* type = TypeRegistry::Get().Find(component);
  Component* c = type ? o->GetComponent(*type) : nullptr;
  if (!c) {
    Log::Warning("{} 上没有 {}，无法调用 {}", o->Path(), component, method);
    return;
  }
  CallEvent(*c, method, hasArg ? arg : value);
}

void LoadPersistentCalls(std::vector<PersistentCall>& calls, const YAML::Node& node, LoadContext& ctx) {
  calls.clear();
  if (node.IsNull()) return;
  if (!node.IsSequence()) {
    ctx.Error(node, "需要一个调用列表");
    return;
  }
  calls.reserve(node.size());
  for (const auto& item : node) {
    PersistentCall call;
    std::string path, error;
    if (!item.IsScalar() || !PersistentCall::Parse(item.Scalar(), path, call, error)) {
      ctx.Error(item, error.empty() ? "需要一个调用" : error);
      continue;
    }
    const TypeInfo* type = TypeRegistry::Get().Find(call.component);
    if (!type) {
      ctx.Error(item, "未知的类 " + call.component);
      continue;
    }
    if (!type->FindEvent(call.method)) {
      ctx.Error(item, fmt::format("{} 没有事件 {}", call.component, call.method));
      continue;
    }
    calls.push_back(std::move(call));
    size_t index = calls.size() - 1;
    // Holds the list by reference and the entry by index, so the list must stay in place and keep
    // its order until the deferred step runs. Rejected items take no index: if the second of three
    // fails, the third is entry 1.
    ctx.Defer([&calls, index, path, at = item, &ctx] { calls[index].target = ctx.ResolveObject(at, path); });
  }
}

void CopyPersistentCalls(const std::vector<PersistentCall>& src, std::vector<PersistentCall>& dst, CopyContext& ctx) {
  dst = src;
  // The plain copy still refers to the source's objects, so each target is passed through the copy
  // context.
  for (size_t i = 0; i < src.size(); ++i) dst[i].target = ctx.Remap(src[i].target.get());
}

}  // namespace rift
