// A GLSL ES 3.00 program found by name: assets/Shaders/NAME.vert and NAME.frag.
// "NAME:A,B" is a variant of the same files with `#define A 1` and `#define B 1` put after their `#version`
// line: one source for a family of programs that each do only their own part. (A branch on a uniform costs both
// of its sides on a CPU rasteriser, which runs every side for all pixels and masks the results.)
//
// Every shader sees `uViewProjection` (mat4), `_MainTex` (the drawn texture, unit 0) and `_Time` (x: seconds of
// scaled time, y: real seconds), and receives `aPosition`, `aUv` and `aColor` (premultiplied) per vertex.
// Material properties reach the uniforms of the same name.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
  // Made for the current context (a headless shader never is).
  bool isCurrent() const;
  struct Uniform {
    int location = -1;
    unsigned type = 0;  // the GL type: float, vec2..vec4, int, sampler2D
  };
  // The uniform of a name, or null when the program has none.
  const Uniform* FindUniform(std::string_view uniform) const;
  // The same by property id (material.h), cached for per-frame use.
  const Uniform* UniformOf(int propertyId) const;

 private:
  std::string name_;
  unsigned program_ = 0;
  int generation_ = 0;
  std::unordered_map<std::string, Uniform> uniforms_;
  mutable std::vector<const Uniform*> byProperty_;
  mutable std::vector<bool> looked_;
};

}  // namespace rift
