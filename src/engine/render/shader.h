// A GLSL ES 3.00 program found by name: assets/Shaders/NAME.vert and NAME.frag.
//
// Every shader sees `uViewProjection` (mat4), `_MainTex` (the drawn texture, unit 0) and `_Time` (x: seconds of
// scaled time, y: real seconds), and receives `aPosition`, `aUv` and `aColor` (premultiplied) per vertex.
// Material properties reach the uniforms of the same name.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/resources.h"

namespace rift {

class Shader : public Resource {
 public:
  // Cached by name; null (with the reason logged) when the files are missing or do not compile.
  static std::shared_ptr<Shader> Find(std::string_view name);
  // Builds a program from source, for shaders made in code.
  static std::shared_ptr<Shader> FromSource(std::string name, const std::string& vertex, const std::string& fragment);
  ~Shader() override;

  const std::string& name() const { return name_; }
  unsigned program() const { return program_; }
  // The location of a uniform, -1 when the program has none of that name.
  int Location(std::string_view uniform) const;

 private:
  std::string name_;
  unsigned program_ = 0;
  mutable std::unordered_map<std::string, int> locations_;
};

}  // namespace rift
