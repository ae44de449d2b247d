// The short-lived strip that tells the player an item was gained: the item's slot and "name x count". It slides
// up, fades and removes itself; several can be up at once.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"

namespace rift {

class Item;
class ItemFrameUI;
class Text;

class GetItemTipsUI final : public Component {
 public:
  static void Register(Type<GetItemTipsUI>& type);
  void Start() override;

  void SetData(const std::shared_ptr<Item>& item);
  // Tweens every image and label of the toast that is showing to `color`.
  void SetColor(glm::vec4 color, float duration);
  // Removes the toast at once.
  void Destroy();

  Ref<ItemFrameUI> itemFrameUI;
  Ref<Text> text;

 private:
  Sequence Show();
};

}  // namespace rift
