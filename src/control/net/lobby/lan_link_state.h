// Joining a room by its address: the join-by-address panel with its two fields, and the joining panel inside it,
// which asks the room's status service first, then connects, showing its progress, its failures and its time-out.
#pragma once
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "engine/net/net_settings.h"

namespace rift {

class ButtonCtrler;
class CustomNetworkRoomManager;
class InputField;
class LinkingState;
class Text;

// A port as typed: a whole number from 0 to 65535, or nothing.
std::optional<uint16_t> ParsePort(const std::string& text);

class LANLinkState : public Component {
 public:
  static void Register(Type<LANLinkState>& type);

  Ref<CustomNetworkRoomManager> manager;
  Ref<InputField> IPText;
  Ref<InputField> portText;
  Ref<ButtonCtrler> clientButton;
  Ref<LinkingState> linkingState;

  void Awake() override;
  void Start() override;
  void Initial(CustomNetworkRoomManager* room);
  // The typed address into the room manager, the typed port into its transport.
  void UpdateText();
  void Client();
  void OnLinkToRoom();
  void Disable();

 private:
  bool initialised_ = false;
};

class LinkingState : public Component {
 public:
  static void Register(Type<LinkingState>& type);

  Ref<CustomNetworkRoomManager> manager;
  Ref<LANLinkState> linkState;
  Ref<Text> textMesh;
  Ref<ButtonCtrler> button;
  float updateTime = 0.5f;
  // The status service's port on the room's device.
  int statusPort = net::NetSettings::kStatusPort;

  void Start() override;
  void OnDisable() override;
  void Initial(CustomNetworkRoomManager* room) { manager = room; }
  void Linking(std::string address, const std::string& port);
  void ButtonEvent();
  // Ends the progress text; the room check ends at its next look.
  void EndProgress() { progress_.Stop(); }
  bool isLinking() const { return progress_.running(); }

 private:
  Sequence LinkingText();
  Sequence CheckRoomStatus(std::string address);
  void Fail(const std::string& text);
  void StopClient();
  SequenceHandle progress_;
  SequenceHandle check_;
};

}  // namespace rift
