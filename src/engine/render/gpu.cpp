#include "engine/render/gpu.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"

namespace rift::Gpu {
namespace {
bool available = false;
int generation = 0;
}  // namespace

bool Available() { return available; }
void SetAvailable(bool value) {
  if (value && !available) ++generation;
  available = value;
}
int Generation() { return generation; }

bool CheckError(std::string_view where) {
  if (!available) return false;
  bool any = false;
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    Log::Error("GL 错误 0x{:04X}: {}", e, where);
    any = true;
  }
  return any;
}

}  // namespace rift::Gpu
