// Plain record classes as JSON: each class lists its members once, and both save writers work from that list.
//
// The full writer honours the ignore and property-name markers (a member seen only by the field writer is
// left out, a read-only property is written and ignored on reading) and names the class of every member of a
// class family with "$type". The field writer writes the plain fields. Numbers never depend on the locale.
//
// Reading is forgiving member by member: a member whose value cannot be read keeps what the record held (its
// default, for a fresh record), and a count read below zero is taken as 0. Each is noted with the member's path,
// so that one bad value costs that value alone and the caller can still tell that the text was not whole.
#pragma once
#include <charconv>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace rift {

using Json = nlohmann::ordered_json;

enum class JsonWriter { Full, Field };

// Which writers see a member. A member only the field writer sees carries the full writer's ignore marker.
enum JsonMemberIn : unsigned { kInFull = 1, kInField = 2, kInBoth = 3 };

// A text that is JSON but not the record it claims to be.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename T, typename Enable = void>
struct JsonTraits;

// A member that was not taken as written: its path in the document ("statisticalData.summonLotteryTime",
// "fighters[2]") and what was done instead.
struct JsonReadNote {
  std::string field;
  std::string what;
};

// Names one step of the path of the member being read, for as long as it lives.
class JsonPathStep {
 public:
  explicit JsonPathStep(std::string step);
  ~JsonPathStep();
  JsonPathStep(const JsonPathStep&) = delete;
  JsonPathStep& operator=(const JsonPathStep&) = delete;
};

// Notes that the member being read was not taken as written. Inside ReadJsonText the note joins its list;
// anywhere else it is logged at once.
void NoteJsonRead(std::string what);

// Collects the notes of one reading on this thread; readings may nest, each keeps its own.
class JsonReadNotes {
 public:
  JsonReadNotes();
  ~JsonReadNotes();
  JsonReadNotes(const JsonReadNotes&) = delete;
  JsonReadNotes& operator=(const JsonReadNotes&) = delete;
  std::vector<JsonReadNote> Take() { return std::move(notes_); }

 private:
  friend void NoteJsonRead(std::string what);
  std::vector<JsonReadNote> notes_;
  JsonReadNotes* outer_;
};

template <typename T>
class RecordSchema;

template <typename T>
concept JsonRecord = requires(RecordSchema<T>& schema) {
  T::Describe(schema);
};

// A class family whose lists carry "$type": the root class declares `using FamilyRoot = Root;`.
template <typename T>
concept JsonFamilyMember = requires {
  typename T::FamilyRoot;
};

// The member list of one record class, built once from its Describe.
template <typename T>
class RecordSchema {
 public:
  struct Member {
    std::string name;
    unsigned in = kInBoth;
    bool readable = true;
    std::function<Json(const T&, JsonWriter)> write;
    std::function<void(T&, const Json&, JsonWriter)> read;
  };

  template <typename V, typename C>
  RecordSchema& Field(std::string name, V C::*member, unsigned in = kInBoth) {
    static_assert(std::is_base_of_v<C, T>);
    members_.push_back(
        Member{std::move(name), in, true,
               [member](const T& self, JsonWriter w) { return JsonTraits<V>::Write(self.*member, w); },
               [member](T& self, const Json& j, JsonWriter w) { JsonTraits<V>::Read(j, self.*member, w); }});
    return *this;
  }

  // A count that cannot be negative (coins, fragments, lives, draws): a saved value below zero reads as 0.
  template <typename V, typename C>
  RecordSchema& Count(std::string name, V C::*member, unsigned in = kInBoth) {
    static_assert(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>);
    Field(std::move(name), member, in);
    members_.back().read = [member](T& self, const Json& j, JsonWriter w) {
      V value{};
      JsonTraits<V>::Read(j, value, w);
      if (value < 0) {
        NoteJsonRead("为负数 " + j.dump() + "，按 0 读取");
        value = 0;
      }
      self.*member = value;
    };
    return *this;
  }

  // A read-only property: the full writer writes it, and reading ignores it.
  template <typename Getter>
  RecordSchema& Property(std::string name, Getter getter) {
    using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
    members_.push_back(Member{std::move(name), kInFull, false,
                              [getter](const T& self, JsonWriter w) { return JsonTraits<V>::Write(getter(self), w); },
                              nullptr});
    return *this;
  }

  // A property the full writer writes and reads back through its setter, so the setter's rules apply on loading.
  template <typename Getter, typename Setter>
  RecordSchema& Property(std::string name, Getter getter, Setter setter) {
    using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
    members_.push_back(
        Member{std::move(name), kInFull, true,
               [getter](const T& self, JsonWriter w) { return JsonTraits<V>::Write(std::invoke(getter, self), w); },
               [setter](T& self, const Json& j, JsonWriter w) {
                 V value{};
                 JsonTraits<V>::Read(j, value, w);
                 std::invoke(setter, self, value);
               }});
    return *this;
  }

  // Takes over the members of a base record, ahead of this class's own.
  template <typename B>
  RecordSchema& Inherit() {
    static_assert(std::is_base_of_v<B, T> && JsonRecord<B>);
    for (auto& m : RecordSchema<B>::Get().members()) {
      Member copy{m.name, m.in, m.readable, nullptr, nullptr};
      copy.write = [w = m.write](const T& self, JsonWriter style) { return w(self, style); };
      if (m.read) copy.read = [r = m.read](T& self, const Json& j, JsonWriter style) { r(self, j, style); };
      members_.push_back(std::move(copy));
    }
    return *this;
  }

  const std::vector<Member>& members() const { return members_; }

  static const RecordSchema& Get() {
    static const RecordSchema schema = [] {
      RecordSchema s;
      T::Describe(s);
      return s;
    }();
    return schema;
  }

  void WriteMembers(const T& record, Json& out, JsonWriter writer) const {
    unsigned mask = writer == JsonWriter::Full ? kInFull : kInField;
    for (auto& m : members_)
      if (m.in & mask) out[m.name] = m.write(record, writer);
  }

  // Every member's reader leaves its member as it was when it throws, so a member that cannot be read keeps the
  // record's value and the others are still read.
  void ReadMembers(const Json& in, T& record, JsonWriter writer) const {
    unsigned mask = writer == JsonWriter::Full ? kInFull : kInField;
    for (auto& m : members_) {
      if (!(m.in & mask) || !m.readable) continue;
      auto it = in.find(m.name);
      if (it == in.end()) continue;
      JsonPathStep step(m.name);
      try {
        m.read(record, *it, writer);
      } catch (const JsonError& e) {
        NoteJsonRead(std::string("无法读取（") + e.what() + "），保留默认值");
      }
    }
  }

 private:
  std::vector<Member> members_;
};

// ---- The concrete classes of a family, by "$type" name ----

template <typename Root>
class RecordFamily {
 public:
  struct Class {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<Root>()> create;
    std::function<void(const Root&, Json&, JsonWriter)> write;
    std::function<void(Root&, const Json&, JsonWriter)> read;
  };

  static RecordFamily& Get() {
    static RecordFamily family;
    return family;
  }

  template <typename T>
  bool Add(std::string name) {
    static_assert(std::is_base_of_v<Root, T> && JsonRecord<T>);
    classes_.push_back(Class{
        std::move(name), typeid(T), [] { return std::static_pointer_cast<Root>(std::make_shared<T>()); },
        [](const Root& r, Json& j, JsonWriter w) {
          RecordSchema<T>::Get().WriteMembers(static_cast<const T&>(r), j, w);
        },
        [](Root& r, const Json& j, JsonWriter w) { RecordSchema<T>::Get().ReadMembers(j, static_cast<T&>(r), w); }});
    return true;
  }

  const Class* Find(std::string_view name) const {
    for (auto& c : classes_)
      if (c.name == name) return &c;
    return nullptr;
  }
  const Class* Find(std::type_index type) const {
    for (auto& c : classes_)
      if (c.type == type) return &c;
    return nullptr;
  }

 private:
  std::vector<Class> classes_;
};

// Registers a concrete class of a family under its class name; keep the call beside the class.
template <typename T>
bool RegisterRecordClass(std::string name) {
  return RecordFamily<typename T::FamilyRoot>::Get().template Add<T>(std::move(name));
}

// What follows the class name in "$type", so a file says which program wrote it.
inline constexpr std::string_view kTypeQualifier = ", RiftFighters";

// The class name of a "$type" text: everything before the first comma, trimmed.
std::string JsonTypeName(std::string_view typeText);

// Shortest text of a float, read back as the double JSON stores, so 0.1f is written as 0.1.
Json JsonFloat(float value);

// ---- Value traits ----

template <>
struct JsonTraits<bool> {
  static Json Write(bool v, JsonWriter) { return v; }
  static void Read(const Json& j, bool& v, JsonWriter) {
    if (!j.is_boolean()) throw JsonError("需要 true 或 false");
    v = j.get<bool>();
  }
};

template <typename I>
struct JsonTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static Json Write(I v, JsonWriter) { return v; }
  static void Read(const Json& j, I& v, JsonWriter) {
    if (j.is_number_integer() || j.is_number_unsigned()) {
      if (j.is_number_unsigned() ? !std::in_range<I>(j.get<uint64_t>()) : !std::in_range<I>(j.get<int64_t>()))
        throw JsonError("整数超出范围");
      v = j.is_number_unsigned() ? static_cast<I>(j.get<uint64_t>()) : static_cast<I>(j.get<int64_t>());
      return;
    }
    // Another writer may have put an integer as 3.0.
    if (j.is_number_float()) {
      double d = j.get<double>();
      if (d == static_cast<double>(static_cast<int64_t>(d)) && std::in_range<I>(static_cast<int64_t>(d))) {
        v = static_cast<I>(d);
        return;
      }
    }
    throw JsonError("需要整数");
  }
};

template <>
struct JsonTraits<float> {
  static Json Write(float v, JsonWriter) { return JsonFloat(v); }
  static void Read(const Json& j, float& v, JsonWriter) {
    if (!j.is_number()) throw JsonError("需要数字");
    v = static_cast<float>(j.get<double>());
  }
};

template <>
struct JsonTraits<std::string> {
  static Json Write(const std::string& v, JsonWriter) { return v; }
  static void Read(const Json& j, std::string& v, JsonWriter) {
    if (j.is_null()) {
      v.clear();
      return;
    }
    if (!j.is_string()) throw JsonError("需要文本");
    v = j.get<std::string>();
  }
};

// Enumerations are written as their numbers.
template <typename E>
struct JsonTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  using U = std::underlying_type_t<E>;
  static Json Write(E v, JsonWriter w) { return JsonTraits<U>::Write(static_cast<U>(v), w); }
  static void Read(const Json& j, E& v, JsonWriter w) {
    U u{};
    JsonTraits<U>::Read(j, u, w);
    v = static_cast<E>(u);
  }
};

template <>
struct JsonTraits<glm::vec2> {
  static Json Write(const glm::vec2& v, JsonWriter) { return Json{{"x", JsonFloat(v.x)}, {"y", JsonFloat(v.y)}}; }
  static void Read(const Json& j, glm::vec2& v, JsonWriter w) {
    if (!j.is_object()) throw JsonError("需要 {x, y}");
    glm::vec2 read = v;
    if (auto it = j.find("x"); it != j.end()) JsonTraits<float>::Read(*it, read.x, w);
    if (auto it = j.find("y"); it != j.end()) JsonTraits<float>::Read(*it, read.y, w);
    v = read;
  }
};

// A list is an array; a list written with type names, {"$type": ..., "$values": [...]}, reads the same.
template <typename T>
struct JsonTraits<std::vector<T>> {
  static Json Write(const std::vector<T>& list, JsonWriter w) {
    Json out = Json::array();
    for (auto& v : list) out.push_back(JsonTraits<T>::Write(v, w));
    return out;
  }
  static void Read(const Json& j, std::vector<T>& list, JsonWriter w) {
    if (j.is_null()) {
      list.clear();
      return;
    }
    const Json* items = &j;
    if (j.is_object()) {
      auto it = j.find("$values");
      if (it == j.end()) throw JsonError("需要列表");
      items = &*it;
    }
    if (!items->is_array()) throw JsonError("需要列表");
    std::vector<T> result;
    result.reserve(items->size());
    for (size_t i = 0; i < items->size(); ++i) {
      T value{};
      JsonPathStep step("[" + std::to_string(i) + "]");
      try {
        if (!ReadElement((*items)[i], value, w)) continue;
      } catch (const JsonError& e) {
        throw JsonError("[" + std::to_string(i) + "] " + e.what());
      }
      result.push_back(std::move(value));
    }
    list = std::move(result);
  }

 private:
  // Family members may be skipped (an unknown "$type"); everything else reads or fails.
  static bool ReadElement(const Json& j, T& value, JsonWriter w) {
    if constexpr (requires { JsonTraits<T>::ReadOrSkip(j, value, w); }) {
      return JsonTraits<T>::ReadOrSkip(j, value, w);
    } else {
      JsonTraits<T>::Read(j, value, w);
      return true;
    }
  }
};

template <typename T>
struct JsonTraits<std::map<std::string, T>> {
  static Json Write(const std::map<std::string, T>& map, JsonWriter w) {
    Json out = Json::object();
    for (auto& [k, v] : map) out[k] = JsonTraits<T>::Write(v, w);
    return out;
  }
  static void Read(const Json& j, std::map<std::string, T>& map, JsonWriter w) {
    if (!j.is_object()) throw JsonError("需要对象");
    std::map<std::string, T> read;
    for (auto it = j.begin(); it != j.end(); ++it) {
      JsonPathStep step("[" + it.key() + "]");
      JsonTraits<T>::Read(it.value(), read[it.key()], w);
    }
    map = std::move(read);
  }
};

// A nested record is an object; members missing from the text keep what the record holds.
template <JsonRecord T>
struct JsonTraits<T> {
  static Json Write(const T& v, JsonWriter w) {
    Json out = Json::object();
    RecordSchema<T>::Get().WriteMembers(v, out, w);
    return out;
  }
  static void Read(const Json& j, T& v, JsonWriter w) {
    if (j.is_null()) return;
    if (!j.is_object()) throw JsonError("需要对象");
    RecordSchema<T>::Get().ReadMembers(j, v, w);
  }
};

void WarnSkippedJsonEntry(std::string_view typeText, std::string_view expected);

// A member of a class family, shared so that one list can hold every class of it. "$type" comes first.
template <JsonFamilyMember T>
struct JsonTraits<std::shared_ptr<T>> {
  using Root = typename T::FamilyRoot;
  using Family = RecordFamily<Root>;

  static Json Write(const std::shared_ptr<T>& v, JsonWriter w) {
    if (!v) return nullptr;
    const auto* cls = Family::Get().Find(std::type_index(typeid(*v)));
    if (!cls) throw JsonError(std::string("未注册的类: ") + typeid(*v).name());
    Json out = Json::object();
    out["$type"] = cls->name + std::string(kTypeQualifier);
    cls->write(*v, out, w);
    return out;
  }
  static void Read(const Json& j, std::shared_ptr<T>& v, JsonWriter w) {
    if (!ReadOrSkip(j, v, w)) v = nullptr;
  }
  // An entry whose "$type" is not a registered class of T's family is skipped with a warning; one that is no
  // object or has no "$type" is skipped and noted.
  static bool ReadOrSkip(const Json& j, std::shared_ptr<T>& v, JsonWriter w) {
    if (j.is_null()) {
      v = nullptr;
      return true;
    }
    // An entry that names no class cannot be made: it goes, and the rest of the list stays.
    auto typeIt = j.is_object() ? j.find("$type") : j.end();
    if (typeIt == j.end() || !typeIt->is_string()) {
      NoteJsonRead(j.is_object() ? "缺少 $type，已跳过该条目" : "不是对象，已跳过该条目");
      return false;
    }
    std::string typeText = typeIt->get<std::string>();
    const auto* cls = Family::Get().Find(JsonTypeName(typeText));
    std::shared_ptr<Root> made = cls ? cls->create() : nullptr;
    auto typed = std::dynamic_pointer_cast<T>(made);
    if (!typed) {
      const auto* expected = Family::Get().Find(std::type_index(typeid(T)));
      WarnSkippedJsonEntry(typeText, expected ? expected->name : typeid(T).name());
      return false;
    }
    cls->read(*made, j, w);
    v = std::move(typed);
    return true;
  }
};

// ---- Whole documents ----

template <typename T>
std::string WriteJsonText(const T& value, JsonWriter writer) {
  return JsonTraits<T>::Write(value, writer).dump(2, ' ', false, Json::error_handler_t::replace);
}

Json ParseJsonText(std::string_view text);

// Parses a document into `value` and gives the members that were not taken as written. Throws JsonError, leaving
// `value` as it was, for a text that is not JSON or not that kind of document at all.
template <typename T>
std::vector<JsonReadNote> ReadJsonText(std::string_view text, T& value, JsonWriter writer) {
  Json j = ParseJsonText(text);
  if constexpr (JsonRecord<T>) {
    if (!j.is_object()) throw JsonError("需要一个对象");
  }
  JsonReadNotes notes;
  JsonTraits<T>::Read(j, value, writer);
  return notes.Take();
}

}  // namespace rift
