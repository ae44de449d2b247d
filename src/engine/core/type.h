// Run-time type information for components: a factory, named fields for content and named events.
// Each class registers once, beside itself, with RIFT_REGISTER; there is no central list.
#pragma once
#include <yaml-cpp/yaml.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/field_traits.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace rift {

// The one argument an event may carry (animation events, button bindings, delayed calls).
enum class ArgKind { None, Int, Float, String };
using EventArg = std::variant<std::monostate, int, float, std::string>;

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const YAML::Node&, LoadContext&)> load;
  std::function<void(const Component&, Component&, CopyContext&)> copy;
  // Set for float fields, so animation curves and tools can drive any of them by name.
  std::function<float*(Component&)> floatRef;
};

struct EventInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const EventArg&)> call;
};

// The per-step and per-frame calls of a component class, as bits of TypeInfo::updates.
enum UpdateCall : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kEveryUpdate = 7 };

struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
  // The calls the class (or a base between it and Component) gives a body of its own: the runtime calls only
  // these, so the many components that only hold data or answer events cost nothing in a step.
  uint8_t updates = kEveryUpdate;
  std::vector<FieldInfo> fields;
  std::vector<EventInfo> events;

  const FieldInfo* FindField(std::string_view field) const;
  const EventInfo* FindEvent(std::string_view event) const;
  bool IsA(const TypeInfo& other) const;
  template <typename F>
  void ForEachField(F&& f) const {
    if (base) base->ForEachField(f);
    for (auto& field : fields) f(field);
  }
};

class TypeRegistry {
 public:
  static TypeRegistry& Get();
  const TypeInfo* Find(std::string_view name) const;
  // Every registered class that derives from `base`, in name order.
  std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& base) const;
  void Add(TypeInfo* info);

  template <typename T>
  static TypeInfo& Of() {
    static TypeInfo info;
    return info;
  }

 private:
  std::map<std::string, TypeInfo*, std::less<>> byName_;
};

// Converts an event argument to the type a method takes; returns false when it cannot.
bool ConvertEventArg(const EventArg& in, ArgKind kind, EventArg& out);
// Calls a registered event by name; logs a warning and returns false when there is none.
bool CallEvent(Component& target, std::string_view event, const EventArg& arg = {});

template <typename... P>
struct FirstArg {
  using type = void;
};
template <typename P>
struct FirstArg<P> {
  using type = std::decay_t<P>;
};

template <typename T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  template <typename V>
  Type& Field(std::string name, V T::*member) {
    info_.fields.push_back(FieldInfo{std::move(name),
                                     [member](Component& c, const YAML::Node& node, LoadContext& ctx) {
                                       FieldTraits<V>::Load(static_cast<T&>(c).*member, node, ctx);
                                     },
                                     [member](const Component& src, Component& dst, CopyContext& ctx) {
                                       FieldTraits<V>::Copy(static_cast<const T&>(src).*member,
                                                            static_cast<T&>(dst).*member, ctx);
                                     }});
    if constexpr (std::is_same_v<V, float>) {
      info_.fields.back().floatRef = [member](Component& c) { return &(static_cast<T&>(c).*member); };
    }
    return *this;
  }

  template <typename R, typename... P>
  Type& Event(std::string name, R (T::*method)(P...)) {
    static_assert(sizeof...(P) <= 1, "an event takes at most one argument");
    EventInfo e{std::move(name), ArgKindOf<P...>(), nullptr};
    e.call = [method](Component& c, const EventArg& arg) {
      T& self = static_cast<T&>(c);
      auto invoke = [&]() -> R {
        if constexpr (sizeof...(P) == 0) {
          return (self.*method)();
        } else {
          using Arg = typename FirstArg<P...>::type;
          return (self.*method)(std::get<Arg>(arg));
        }
      };
      if constexpr (std::is_same_v<R, Sequence>) {
        self.StartSequence(invoke());
      } else {
        invoke();
      }
    };
    info_.events.push_back(std::move(e));
    return *this;
  }

 private:
  template <typename... P>
  static constexpr ArgKind ArgKindOf() {
    if constexpr (sizeof...(P) == 0) {
      return ArgKind::None;
    } else {
      using Arg = typename FirstArg<P...>::type;
      static_assert(std::is_same_v<Arg, int> || std::is_same_v<Arg, float> || std::is_same_v<Arg, std::string>,
                    "an event argument is int, float or std::string");
      if constexpr (std::is_same_v<Arg, int>) return ArgKind::Int;
      if constexpr (std::is_same_v<Arg, float>) return ArgKind::Float;
      return ArgKind::String;
    }
  }
  TypeInfo& info_;
};

template <typename T>
concept HasRegister = requires(Type<T>& t) {
  T::Register(t);
};

// Whether T's FixedUpdate, Update or LateUpdate is still Component's empty one. An override that cannot be named
// from here (declared private or protected) counts as a body of its own.
template <typename T>
constexpr uint8_t OwnUpdates() {
  using Empty = void (Component::*)();
  uint8_t calls = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Empty>; }) calls |= kFixedUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Empty>; }) calls |= kUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Empty>; }) calls |= kLateUpdate;
  return calls;
}

template <typename T, typename Base>
bool RegisterType(const char* name) {
  static_assert(std::is_base_of_v<Base, T>);
  TypeInfo& info = TypeRegistry::Of<T>();
  info.name = name;
  if constexpr (!std::is_same_v<T, Base>) info.base = &TypeRegistry::Of<Base>();
  info.updates = OwnUpdates<T>();
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  }
  // A class without a Register of its own does not match Type<T>, so its base's is not run twice.
  if constexpr (HasRegister<T>) {
    Type<T> type(info);
    T::Register(type);
  }
  TypeRegistry::Get().Add(&info);
  return true;
}

template <typename T>
const TypeInfo& TypeOf() {
  return TypeRegistry::Of<T>();
}

template <typename T>
void FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>>::Load(Ref<T>& value, const YAML::Node& node,
                                                                                  LoadContext& ctx) {
  value = nullptr;
  if (node.IsNull() || (node.IsScalar() && node.Scalar().empty())) return;
  if (!node.IsScalar()) {
    ctx.Error(node, "需要一个路径");
    return;
  }
  ctx.Defer([&value, path = node.Scalar(), at = node, &ctx] {
    value = Ref<T>(dynamic_cast<T*>(ctx.ResolveComponent(at, path, &TypeOf<T>())));
  });
}

template <typename T>
T* Object::AddComponent() {
  return static_cast<T*>(AddComponent(TypeOf<T>()));
}

}  // namespace rift

// Registers a component class under its own name as a kind of Base. Put it in the class's .cpp file.
#define RIFT_REGISTER(Class, Base) \
  static const bool rift_registered_##Class [[maybe_unused]] = ::rift::RegisterType<Class, Base>(#Class)
