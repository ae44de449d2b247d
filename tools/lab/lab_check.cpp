/*
 * Applies the assets option before checking the content, prints each error found, and returns 0
 * only when there are none.
 */
#include "lab_check.h"

#include <cstdio>

#include "engine/core/runtime.h"
#include "engine/scene/content_check.h"
#include "lab_roles.h"

namespace rift::lab {

int RunCheck(const LabOptions& options) {
  Runtime runtime;
  UseAssetsOption(options);
  auto errors = CheckContent();
  for (auto& e : errors) std::printf("%s\n", e.ToString().c_str());
  if (errors.empty()) std::printf("content ok\n");
  return errors.empty() ? 0 : 1;
}

}  // namespace rift::lab
