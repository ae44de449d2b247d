/*
 * Turns a shader name into a linked GL program and answers where its uniforms are. Find splits the
 * name, reads the two source files, adds the defines and hands over to FromSource, which compiles,
 * links and lists the active uniforms; successful results stay in a process-wide cache. A program
 * belongs to one context generation, so isCurrent is asked before a cached one is reused and
 * before one is deleted. Lookups by property id fill a lazy table of pointers into the uniform
 * map, which is written only in FromSource.
 */
#include "engine/render/shader.h"

#include <epoxy/gl.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"

namespace rift {
namespace {

// Built on the first call, so it is ready however early a shader is looked up. The transparent
// comparator lets Find search with a string_view without making a string.
std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<Shader>, std::less<>> cache;
  return cache;
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

GLuint Compile(GLenum kind, const std::string& source, const std::string& name) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error("着色器 {}.{} 编译失败: {}", name, kind == GL_VERTEX_SHADER ? "vert" : "frag", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// `source` with a `#define NAME 1` line for each of `defines` (comma separated) after its `#version` line.
std::string WithDefines(const std::string& source, std::string_view defines) {
  if (defines.empty()) return source;
  std::string lines;
  // Empty names are skipped, so "A,,B" gives the lines for A and B only.
  while (!defines.empty()) {
    size_t comma = defines.find(',');
    std::string_view one = defines.substr(0, comma);
    if (!one.empty()) lines += "#define " + std::string(one) + " 1\n";
    defines = comma == std::string_view::npos ? std::string_view() : defines.substr(comma + 1);
  }
  // GLSL wants `#version` ahead of everything else, so the defines follow that line; a source
  // without one gets them at its very start.
  size_t at = 0;
  if (source.rfind("#version", 0) == 0) {
    size_t end = source.find('\n');
    at = end == std::string::npos ? source.size() : end + 1;
  }
  std::string out = source.substr(0, at);
  if (at > 0 && out.back() != '\n') out += '\n';
  return out + lines + source.substr(at);
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) {
    // A program of an earlier context is dropped and built again below. Without a GPU it could not
    // be rebuilt, so the entry is returned as it is.
    if (it->second->isCurrent() || !Gpu::Available()) return it->second;
    cache.erase(it);
  }
  size_t colon = name.find(':');
  std::string_view file = name.substr(0, colon);
  std::string_view defines = colon == std::string_view::npos ? std::string_view() : name.substr(colon + 1);
  std::string base = Resources::Root() + "/Shaders/" + std::string(file);
  std::string vertex, fragment;
  if (!ReadFile(base + ".vert", vertex) || !ReadFile(base + ".frag", fragment)) {
    Log::Error("找不到着色器 {}", name);
    return nullptr;
  }
  auto shader = FromSource(std::string(name), WithDefines(vertex, defines), WithDefines(fragment, defines));
  // Failures are not cached, so each later Find reads the files and logs again. The key is the
  // full name: "X:A,B" and "X:B,A" are two entries.
  if (shader) cache.emplace(std::string(name), shader);
  return shader;
}

std::shared_ptr<Shader> Shader::FromSource(std::string name, const std::string& vertex, const std::string& fragment) {
  auto shader = std::make_shared<Shader>();
  shader->name_ = std::move(name);
  // Headless runs keep a program-less shader, so materials and their values still work.
  if (!Gpu::Available()) return shader;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, shader->name_);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, shader->name_);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return nullptr;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // The vertex layout is the same for every shader.
  glBindAttribLocation(program, 0, "aPosition");
  glBindAttribLocation(program, 1, "aUv");
  glBindAttribLocation(program, 2, "aColor");
  // Attribute locations take effect only at linking, so they must be bound before this call.
  glLinkProgram(program);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    Log::Error("着色器 {} 链接失败: {}", shader->name_, log);
    glDeleteProgram(program);
    return nullptr;
  }
  // Set only after a successful link: on the failure paths program_ stays 0 and the destructor has
  // nothing to delete.
  shader->program_ = program;
  shader->generation_ = Gpu::Generation();
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char uniformName[256];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, static_cast<GLuint>(i), sizeof uniformName, nullptr, &size, &type, uniformName);
    std::string key = uniformName;
    // GL reports an array as "uName[0]"; the key is cut to "uName" so that it is found by its
    // plain name.
    if (auto bracket = key.find('['); bracket != std::string::npos) key.resize(bracket);
    shader->uniforms_[key] = Uniform{glGetUniformLocation(program, uniformName), type};
  }
  return shader;
}

Shader::~Shader() {
  // In a newer context the same number may name another program, so an outdated id is not deleted.
  if (isCurrent()) glDeleteProgram(program_);
}

bool Shader::isCurrent() const { return program_ && Gpu::Available() && generation_ == Gpu::Generation(); }

const Shader::Uniform* Shader::FindUniform(std::string_view uniform) const {
  auto it = uniforms_.find(std::string(uniform));
  return it == uniforms_.end() ? nullptr : &it->second;
}

const Shader::Uniform* Shader::UniformOf(int propertyId) const {
  // Ids index the tables directly and must not be negative. looked_ is separate because null is a
  // valid cached answer: the program has no such uniform.
  if (propertyId >= static_cast<int>(byProperty_.size())) {
    byProperty_.resize(propertyId + 1, nullptr);
    looked_.resize(propertyId + 1, false);
  }
  if (!looked_[propertyId]) {
    byProperty_[propertyId] = FindUniform(PropertyName(propertyId));
    looked_[propertyId] = true;
  }
  return byProperty_[propertyId];
}

}  // namespace rift
