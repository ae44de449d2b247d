/*
 * Resolves the textual references of loaded content and reports its mistakes with file and line.
 * Loading a reference field only queues a closure in the LoadContext; RunFixups later runs the
 * queue, and each closure looks its path up from the root. Colour strings are parsed at once.
 */
#include "engine/core/field_traits.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

void LoadContext::Error(const YAML::Node& at, const std::string& message) {
  ++errors_;
  // YAML marks count lines from 0, hence the 1 added.
  Log::Error("{}:{}: {}", file_, at.Mark().line + 1, message);
}

void LoadContext::Warning(const YAML::Node& at, const std::string& message) {
  Log::Warning("{}:{}: {}", file_, at.Mark().line + 1, message);
}

void LoadContext::RunFixups() {
  // The queue is moved out first, so a fixup that defers another does not disturb this loop; the
  // new one waits for the next call.
  auto fixups = std::move(fixups_);
  fixups_.clear();
  for (auto& f : fixups) f();
}

Object* LoadContext::ResolveObject(const YAML::Node& at, const std::string& path) {
  if (path == "." || path.empty()) return root_;
  Object* o = root_ ? root_->Find(path) : nullptr;
  if (!o) Error(at, "找不到对象 " + path);
  return o;
}

Component* LoadContext::ResolveComponent(const YAML::Node& at, const std::string& path, const TypeInfo* expected) {
  std::string objectPath = path;
  const TypeInfo* type = expected;
  // "body/arm:Animator" splits into the path "body/arm" and the type "Animator"; ":Animator" looks
  // on the root itself.
  if (size_t colon = path.rfind(':'); colon != std::string::npos) {
    objectPath = path.substr(0, colon);
    type = TypeRegistry::Get().Find(path.substr(colon + 1));
    if (!type) {
      Error(at, "未知的类 " + path.substr(colon + 1));
      return nullptr;
    }
  }
  Object* o = ResolveObject(at, objectPath);
  if (!o) return nullptr;
  for (auto& c : o->components())
    if (c->type().IsA(*type) && (!expected || c->type().IsA(*expected))) return c.get();
  Error(at, fmt::format("{} 上没有 {}", objectPath, type ? type->name : "组件"));
  return nullptr;
}

bool ParseHexColor(const std::string& text, glm::vec4& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha starts at 255, so "#FF8000" comes out opaque: (1, 0.502, 0, 1). `out` is written only
  // once all digits have parsed.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    unsigned byte = 0;
    for (int k = 0; k < 2; ++k) {
      char ch = text[1 + i * 2 + k];
      int d = (ch >= '0' && ch <= '9')   ? ch - '0'
              : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
              : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                         : -1;
      if (d < 0) return false;
      byte = byte * 16 + static_cast<unsigned>(d);
    }
    v[i] = byte;
  }
  out = glm::vec4(v[0], v[1], v[2], v[3]) / 255.0f;
  return true;
}

void FieldTraits<Ref<Object>>::Load(Ref<Object>& value, const YAML::Node& node, LoadContext& ctx) {
  value = nullptr;
  if (node.IsNull() || (node.IsScalar() && node.Scalar().empty())) return;
  if (!node.IsScalar()) {
    ctx.Error(node, "需要一个路径");
    return;
  }
  // The closure holds `value` and `ctx` by reference, so neither may move or be destroyed before
  // RunFixups; until then the reference reads null.
  ctx.Defer([&value, path = node.Scalar(), at = node, &ctx] { value = Ref<Object>(ctx.ResolveObject(at, path)); });
}

}  // namespace rift
