/*
 * Keeps the GL context's state in plain file-level variables that the other functions consult
 * before calling GL.
 */
#include "engine/render/gpu.h"

#include <epoxy/gl.h>

#include <cstring>

#include "engine/core/log.h"

namespace rift::Gpu {
namespace {
bool available = false;
int generation = 0;
int softwareGeneration = -1;
bool software = false;
}  // namespace

bool Available() { return available; }
void SetAvailable(bool value) {
  // Only a change from unavailable to available counts as a new context; repeating true does not.
  if (value && !available) ++generation;
  available = value;
}
int Generation() { return generation; }

bool Software() {
  if (!available) return false;
  // The renderer string is read once per context, and the answer is kept until the generation
  // changes.
  if (softwareGeneration != generation) {
    softwareGeneration = generation;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
  }
  return software;
}

bool CheckError(std::string_view where) {
  if (!available) return false;
  bool any = false;
  // GL can hold several error flags and returns one per call, so this reads until none is left.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    Log::Error("GL 错误 0x{:04X}: {}", e, where);
    any = true;
  }
  return any;
}

}  // namespace rift::Gpu
