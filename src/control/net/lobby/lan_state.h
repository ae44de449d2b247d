// The lobby screen's controller: the player's name, the notice on entry, the key hint, and the way back to the main
// menu (its button or Escape), which takes the room manager with it.
#pragma once
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class CustomNetworkRoomManager;
class InputField;
class Text;

class LANState : public Component {
 public:
  static void Register(Type<LANState>& type);

  Ref<CustomNetworkRoomManager> manager;
  Ref<InputField> nameText;
  Ref<Text> keyHint;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  // The back action: the room manager's object goes, then the main menu loads.
  void LoadMenu();

 private:
  bool leaving_ = false;
};

}  // namespace rift
