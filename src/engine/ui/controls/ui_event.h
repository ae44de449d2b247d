// A list of things to call when a control acts: calls bound in content, written "path:Component.Method arg",
// and listeners added in code. A listener with an owner ends with its owner; lists may change while they run.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/field_traits.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace rift {

// A call bound in content: the object by path from the template's root, a registered class and event, and an
// optional argument. Without an argument, an event that takes one gets the control's value (a slider's number).
struct PersistentCall {
  Ref<Object> target;
  std::string component;
  std::string method;
  EventArg arg;
  bool hasArg = false;
  // Parses "path:Component.Method arg"; false with a message when it is malformed.
  static bool Parse(const std::string& text, std::string& path, PersistentCall& out, std::string& error);
  void Call(const EventArg& value) const;
};

template <typename... A>
class UiEvent {
 public:
  using Listener = std::function<void(A...)>;

  // Adds a listener; with an owner it is dropped once the owner is destroyed. Returns an id for RemoveListener.
  int AddListener(Listener fn, const Tracked* owner = nullptr) {
    listeners_.push_back(Entry{++nextId_, std::move(fn), owner ? owner->life() : nullptr, owner != nullptr});
    return nextId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  // Removes the listeners added in code; calls bound in content stay.
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(A... args) {
    for (auto& call : persistent_) call.Call(ToArg(args...));
    // A copy, so listeners may add and remove listeners while this runs.
    auto snapshot = listeners_;
    for (auto& e : snapshot) {
      if (e.owned && (!e.owner || !e.owner->target || e.owner->target->IsDestroyed())) continue;
      e.fn(args...);
    }
    std::erase_if(listeners_, [](const Entry& e) { return e.owned && (!e.owner || !e.owner->target); });
  }

  std::vector<PersistentCall>& persistentCalls() { return persistent_; }
  const std::vector<PersistentCall>& persistentCalls() const { return persistent_; }

 private:
  static EventArg ToArg() { return {}; }
  template <typename V>
  static EventArg ToArg(const V& v) {
    if constexpr (std::is_same_v<V, bool>)
      return EventArg(static_cast<int>(v));
    else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, std::string>)
      return EventArg(v);
    else
      return {};
  }
  struct Entry {
    int id;
    Listener fn;
    std::shared_ptr<Tracked::Life> owner;
    bool owned;
  };
  std::vector<PersistentCall> persistent_;
  std::vector<Entry> listeners_;
  int nextId_ = 0;
};

// Content writes a list of calls: ["Menu:MainMenu.Open", "Panel:Fader.FadeTo 0.5"].
void LoadPersistentCalls(std::vector<PersistentCall>& calls, const YAML::Node& node, LoadContext& ctx);
void CopyPersistentCalls(const std::vector<PersistentCall>& src, std::vector<PersistentCall>& dst, CopyContext& ctx);

template <typename... A>
struct FieldTraits<UiEvent<A...>> {
  static void Load(UiEvent<A...>& value, const YAML::Node& node, LoadContext& ctx) {
    LoadPersistentCalls(value.persistentCalls(), node, ctx);
  }
  // Listeners added in code belong to the instance; only the content's calls are copied.
  static void Copy(const UiEvent<A...>& src, UiEvent<A...>& dst, CopyContext& ctx) {
    CopyPersistentCalls(src.persistentCalls(), dst.persistentCalls(), ctx);
  }
};

}  // namespace rift
