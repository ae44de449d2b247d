// A label that shows one random loading tip when it is created.
#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Text;

class TipTextUI final : public Component {
 public:
  static void Register(Type<TipTextUI>& type);

  void Awake() override;
  // The tips of the global data hub.
  const std::vector<std::string>* texts() const;

  std::string prefix;
  Ref<Text> tipText;
};

}  // namespace rift
