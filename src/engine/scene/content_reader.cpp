/*
 * Turns YAML content into object trees in two stages. ParseContentFile reads a file and lists what
 * it depends on without building anything. ContentReader then walks the nodes: BuildRoot and
 * BuildObject copy a base template or make an empty object, and Apply lays the node's keys over
 * it, recursing into children and handing components to ApplyComponent. Mistakes go to `ctx_` and
 * the walk carries on where it can, so one pass can report several.
 */
#include "engine/scene/content_reader.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/scene/template.h"

namespace rift {

namespace {

std::string_view LastSegment(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool IsBaseKey(std::string_view key) { return key == "template" || key == "extends"; }

// What a content file names: templates it copies, and texts that are the path of a picture, sound or table.
// Texts without a folder are names, never paths, and are not looked up.
void CollectDependencies(const YAML::Node& node, std::set<std::pair<std::string, std::type_index>>& seen,
                         std::vector<Resources::Request>& out) {
  auto add = [&](const std::string& path, std::type_index type) {
    // Path and type together make the key, so one path wanted as two types gives two requests;
    // repeats of the same pair are dropped.
    if (seen.emplace(path, type).second) out.push_back({path, type});
  };
  if (node.IsMap()) {
    for (const auto& entry : node) {
      // This holds at any depth: a component field called `template` with a scalar value is
      // requested as a template too, even when its text has no folder.
      if (entry.second.IsScalar() && IsBaseKey(entry.first.Scalar())) {
        add(entry.second.Scalar(), typeid(Template));
      } else {
        CollectDependencies(entry.second, seen, out);
      }
    }
  } else if (node.IsSequence()) {
    for (const auto& item : node) CollectDependencies(item, seen, out);
  } else if (node.IsScalar()) {
    const std::string& text = node.Scalar();
    if (text.find('/') == std::string::npos || text.find(' ') != std::string::npos) return;
    std::type_index kind = typeid(void);
    if (Resources::FindAnyKind(text, typeid(Template), kind)) add(text, kind);
  }
}

// Two or three numbers; a missing z keeps the old one.
void ReadVector(const YAML::Node& node, glm::vec3& value, LoadContext& ctx) {
  // [3, 4] read over (0, 0, 5) gives (3, 4, 5). Numbers are stored one by one, so when the second
  // is unreadable the first has already been replaced.
  if (!node.IsSequence() || node.size() < 2 || node.size() > 3) {
    ctx.Error(node, "需要 2 或 3 个数");
    return;
  }
  try {
    for (size_t i = 0; i < node.size(); ++i) value[static_cast<int>(i)] = node[i].as<float>();
  } catch (const YAML::Exception&) {
    ctx.Error(node, "无法读取的数");
  }
}

template <typename T>
void ReadScalar(const YAML::Node& node, T& value, LoadContext& ctx) {
  // A failed conversion throws before the assignment, so `value` keeps what the caller put there;
  // callers set their fallback beforehand.
  try {
    value = node.as<T>();
  } catch (const YAML::Exception&) {
    ctx.Error(node, "无法读取的值");
  }
}

}  // namespace

// The result is never null. A file that can't be opened or parsed comes back with `error` set and
// no dependencies.
std::shared_ptr<ParsedContent> ParseContentFile(const std::string& file) {
  auto parsed = std::make_shared<ParsedContent>();
  parsed->file = Resources::RelativeFile(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    parsed->error = "无法读取文件";
    return parsed;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    parsed->document = YAML::Load(text.str());
  } catch (const YAML::ParserException& e) {
    parsed->error = e.msg;
    // The parser counts lines from 0, while messages count from 1.
    parsed->errorLine = e.mark.line + 1;
    return parsed;
  }
  std::set<std::pair<std::string, std::type_index>> seen;
  CollectDependencies(parsed->document, seen, parsed->dependencies);
  return parsed;
}

// Returns null once the mistake is reported, and the callers then go on with an empty object.
std::shared_ptr<Template> ContentReader::LoadTemplate(const YAML::Node& at) {
  if (!at.IsScalar() || at.Scalar().empty()) {
    ctx_.Error(at, "需要一个模板路径");
    return nullptr;
  }
  const std::string& path = at.Scalar();
  // Must come before the load: if A extends B and B extends A, A is still being built when B asks
  // for it, and loading it again would go round in circles.
  if (Template::IsBuilding(path)) {
    ctx_.Error(at, "模板引用了自己：" + path);
    return nullptr;
  }
  if (Resources::FindFile(path, typeid(Template)).empty()) {
    ctx_.Error(at, "找不到模板 " + path);
    return nullptr;
  }
  auto loaded = Resources::Load<Template>(path);
  if (!loaded) ctx_.Error(at, "无法读取模板 " + path);
  return loaded;
}

std::unique_ptr<Object> ContentReader::BuildRoot(const YAML::Node& node, std::string_view defaultName) {
  auto& rt = Runtime::Get();
  if (!node.IsMap()) {
    ctx_.Error(node, "需要一个对象");
    return rt.CreateTemplate(std::string(defaultName));
  }
  std::unique_ptr<Object> root;
  // When both keys are written, `extends` wins here, while BuildObject looks at `template` first.
  const YAML::Node base = node["extends"] ? node["extends"] : node["template"];
  if (base) {
    if (auto loaded = LoadTemplate(base)) {
      // The copy is made inside a holder so it stays a template; then it is taken out as the new root.
      auto holder = rt.CreateTemplate("(base)");
      rt.Instantiate(*loaded->root, holder.get());
      root = std::move(holder->ReleaseChildren().front());
      // The copy takes the default name, not its template's; a `name` key can still replace it in
      // Apply.
      root->SetName(std::string(defaultName));
    }
  }
  if (!root) root = rt.CreateTemplate(std::string(defaultName));
  // Set before Apply, because the field loaders run from there are handed `ctx_`.
  ctx_.SetRoot(root.get());
  Apply(node, *root);
  return root;
}

Object* ContentReader::BuildObject(const YAML::Node& node, Object* parent) {
  if (!node.IsMap()) {
    ctx_.Error(node, "需要一个对象");
    return nullptr;
  }
  Object* object = nullptr;
  const YAML::Node base = node["template"] ? node["template"] : node["extends"];
  if (base) {
    if (auto loaded = LoadTemplate(base)) object = Runtime::Get().Instantiate(*loaded->root, parent);
  }
  if (!object) {
    std::string name = base && base.IsScalar() ? std::string(LastSegment(base.Scalar())) : "Object";
    object = Runtime::Get().CreateObject(std::move(name), parent);
  }
  Apply(node, *object);
  return object;
}

void ContentReader::Apply(const YAML::Node& node, Object& object) {
  // What the object had before this node (from a template) is overridden; what the node adds is new.
  const size_t inheritedComponents = object.components().size();
  // Both counts are taken before the first key is read, whatever order the keys come in. With 2
  // inherited children, those this node adds start at index 2 and are never matched, so two new
  // children with the same name stay separate.
  const size_t inheritedChildren = object.children().size();
  for (const auto& pair : node) {
    const std::string& key = pair.first.Scalar();
    const YAML::Node& value = pair.second;
    if (key == "name") {
      if (value.IsScalar() && !value.Scalar().empty())
        object.SetName(value.Scalar());
      else
        ctx_.Error(value, "需要一个名字");
    } else if (IsBaseKey(key)) {
      continue;  // handled when the object was made
    } else if (key == "position") {
      ReadVector(value, object.localPosition, ctx_);
    } else if (key == "rotation") {
      ReadScalar(value, object.localRotation, ctx_);
    } else if (key == "scale") {
      // `scale: 2` gives (2, 2, 1) and resets z, whereas the list [2, 2] keeps the inherited z. An
      // unreadable single value leaves `s` at 1, so the scale becomes (1, 1, 1).
      if (value.IsScalar()) {
        float s = 1;
        ReadScalar(value, s, ctx_);
        object.localScale = glm::vec3(s, s, 1);
      } else {
        ReadVector(value, object.localScale, ctx_);
      }
    } else if (key == "layer") {
      ReadScalar(value, object.layer, ctx_);
    } else if (key == "active") {
      bool active = true;
      ReadScalar(value, active, ctx_);
      object.SetActive(active);
    } else if (key == "components") {
      if (!value.IsSequence()) {
        ctx_.Error(value, "components 需要一个列表");
        continue;
      }
      for (const auto& entry : value) ApplyComponent(entry, object, inheritedComponents);
    } else if (key == "children") {
      if (!value.IsSequence()) {
        ctx_.Error(value, "children 需要一个列表");
        continue;
      }
      for (const auto& entry : value) {
        const YAML::Node name = entry.IsMap() ? entry["name"] : YAML::Node();
        Object* existing = nullptr;
        // An entry with its own template is always a new child, even when its name matches an
        // inherited one. Otherwise the first inherited child of that name is changed in place.
        // Entries that aren't maps fall through to BuildObject, which reports them.
        if (name && name.IsScalar() && !entry["template"] && !entry["extends"]) {
          for (size_t i = 0; i < inheritedChildren && !existing; ++i)
            if (object.children()[i]->name() == name.Scalar()) existing = object.children()[i].get();
        }
        if (existing)
          Apply(entry, *existing);
        else
          BuildObject(entry, &object);
      }
    } else {
      ctx_.Error(pair.first, "未知的键 " + key);
    }
  }
}

void ContentReader::ApplyComponent(const YAML::Node& entry, Object& object, size_t inherited) {
  // Three ways to write one: `Image`, `{type: Image, color: ...}` and `Image: {color: ...}`.
  // The nodes are rebound with reset: assigning a YAML node writes through to the node it refers to.
  YAML::Node typeNode;
  YAML::Node fields;
  bool typeAmongFields = false;
  if (entry.IsScalar()) {
    typeNode.reset(entry);
  } else if (entry.IsMap() && entry["type"]) {
    typeNode.reset(entry["type"]);
    fields.reset(entry);
    typeAmongFields = true;
  } else if (entry.IsMap() && entry.size() == 1) {
    // Maps with a `type` key were taken above: `{type: Image}` also has a single entry and would
    // be read here as a class named `type`.
    const auto only = *entry.begin();
    typeNode.reset(only.first);
    fields.reset(only.second);
    if (!fields.IsNull() && !fields.IsMap()) {
      ctx_.Error(fields, "组件的字段需要一个映射");
      return;
    }
  } else {
    ctx_.Error(entry, "组件需要 type");
    return;
  }
  const std::string& typeName = typeNode.Scalar();
  const TypeInfo* type = TypeRegistry::Get().Find(typeName);
  if (!type) {
    ctx_.Error(typeNode, "未知的类 " + typeName);
    return;
  }
  Component* component = nullptr;
  // Types are compared by identity, so a component of a derived class doesn't match. Two entries
  // of one class both change the first inherited component of it; with none inherited, each entry
  // adds its own.
  for (size_t i = 0; i < inherited && !component; ++i)
    if (&object.components()[i]->type() == type) component = object.components()[i].get();
  if (!component) {
    // Checked only when adding, so an inherited component of a class without `create` can still
    // have its fields changed.
    if (!type->create) {
      ctx_.Error(typeNode, typeName + " 不能直接添加");
      return;
    }
    component = object.AddComponent(*type);
  }
  // The bare form and `Image:` with nothing after it stop here, leaving the component as it was
  // made or inherited.
  if (!fields.IsMap()) return;
  bool typeSeen = false;
  for (const auto& pair : fields) {
    const std::string& key = pair.first.Scalar();
    if (key == "type" && typeAmongFields) {
      // The long form's `type` names the class; a field of that name has only the short form.
      if (typeSeen) ctx_.Error(pair.first, typeName + " 的字段 type 只能写在 " + typeName + ": {type: ...} 里");
      typeSeen = true;
      continue;
    }
    // Taken before the field lookup, so `enabled` works for every class without being registered
    // as a field.
    if (key == "enabled") {
      bool enabled = true;
      ReadScalar(pair.second, enabled, ctx_);
      component->SetEnabled(enabled);
      continue;
    }
    const FieldInfo* field = type->FindField(key);
    if (!field) {
      ctx_.Error(pair.first, fmt::format("{} 没有字段 {}", typeName, key));
      continue;
    }
    // Caught per field, so one bad value is reported as `Image.color: ...` and the remaining
    // fields still load.
    try {
      field->load(*component, pair.second, ctx_);
    } catch (const std::exception& e) {
      ctx_.Error(pair.second, fmt::format("{}.{}: {}", typeName, key, e.what()));
    }
  }
}

}  // namespace rift
