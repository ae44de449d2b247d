#include "lab_check.h"

#include <cstdio>

#include "engine/core/runtime.h"
#include "engine/scene/content_check.h"
#include "engine/scene/resources.h"

namespace rift::lab {

int RunCheck(const LabOptions& options) {
  Runtime runtime;
  // Another asset folder, for checking a fixture or a mod's content.
  if (auto it = options.extra.find("assets"); it != options.extra.end()) Resources::SetRoot(it->second);
  auto errors = CheckContent();
  for (auto& e : errors) std::printf("%s\n", e.ToString().c_str());
  if (errors.empty()) std::printf("content ok\n");
  return errors.empty() ? 0 : 1;
}

}  // namespace rift::lab
