/*
 * Turns a typed address and port into a joined room. The outer panel writes the fields into the
 * room manager as they are edited, and its Client action hands both texts to Linking on the inner
 * panel. That starts two sequences side by side: one animates the waiting text and holds the
 * time-out, the other asks the status service and then connects. They are tied by progress_: once
 * it stops running, the check gives up at its next look. On success the check calls back into the
 * outer panel, which closes both.
 */
#include "control/net/lobby/lan_link_state.h"

#include <charconv>

#include "control/net/custom_network_room_manager.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/widgets/button_ctrler.h"

namespace rift {

RIFT_REGISTER(LANLinkState, Component);
RIFT_REGISTER(LinkingState, Component);

// The whole text has to be digits: "7777" gives 7777, while "80a" leaves the end pointer short of
// the text's end and " 80", "-1" and an empty text fail at once. 65536 fits the unsigned value but
// not the port, hence the range test before the cast.
std::optional<uint16_t> ParsePort(const std::string& text) {
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 65535) return std::nullopt;
  return static_cast<uint16_t>(value);
}

// ---- The join-by-address panel ----

void LANLinkState::Register(Type<LANLinkState>& type) {
  type.Field("IPText", &LANLinkState::IPText)
      .Field("portText", &LANLinkState::portText)
      .Field("clientButton", &LANLinkState::clientButton)
      .Field("linkingState", &LANLinkState::linkingState)
      .Event("Client", &LANLinkState::Client)
      .Event("Disable", &LANLinkState::Disable)
      .Event("UpdateText", &LANLinkState::UpdateText);
}

void LANLinkState::Awake() {
  if (clientButton) clientButton->SetButton("加入房间");
  object().SetActive(false);
}

void LANLinkState::Start() {
  GlobalData* data = GlobalData::I();
  Initial(data ? dynamic_cast<CustomNetworkRoomManager*>(data->networkManager.get()) : nullptr);
}

// Can run again with another manager: texts and references are refreshed, while initialised_ keeps
// the button action and the listeners from being attached twice.
void LANLinkState::Initial(CustomNetworkRoomManager* room) {
  manager = room;
  if (room) {
    // Set without notifying, because a listener from an earlier call would run UpdateText while
    // the port field still holds its old text and overwrite the port that the next line reads.
    if (IPText) IPText->SetTextWithoutNotify(room->networkAddress == "localhost" ? "127.0.0.1" : room->networkAddress);
    if (portText) portText->SetTextWithoutNotify(std::to_string(room->port));
  }
  if (!initialised_) {
    initialised_ = true;
    if (clientButton) clientButton->SetAction([this] { Client(); });
    for (InputField* field : {IPText.get(), portText.get()})
      if (field) field->onValueChanged.AddListener([this](const std::string&) { UpdateText(); });
  }
  if (linkingState) {
    linkingState->Initial(room);
    linkingState->linkState = this;
    linkingState->object().SetActive(false);
  }
  UpdateText();
}

void LANLinkState::UpdateText() {
  if (!manager) return;
  if (IPText) manager->networkAddress = IPText->text;
  if (!portText) return;
  // A text that is no port leaves the manager's last valid port in place.
  if (auto port = ParsePort(portText->text))
    manager->port = *port;
  else
    Log::Warning("端口类型错误！");
}

// The panel is activated before Linking starts its sequences, since its OnDisable stops them.
void LANLinkState::Client() {
  if (!linkingState) return;
  linkingState->object().SetActive(true);
  linkingState->Linking(IPText ? IPText->text : std::string(), portText ? portText->text : std::string());
}

void LANLinkState::OnLinkToRoom() {
  if (linkingState) {
    if (linkingState->button) linkingState->button->object().SetActive(false);
    linkingState->EndProgress();
    linkingState->object().SetActive(false);
  }
  object().SetActive(false);
}

void LANLinkState::Disable() {
  if (manager) manager->SetDefaultIP();
  // An attempt still under way is ended as by its own button, so that no connection completes
  // behind the closed panel.
  if (linkingState && linkingState->object().activeSelf()) linkingState->ButtonEvent();
  object().SetActive(false);
}

// ---- The joining panel ----

void LinkingState::Register(Type<LinkingState>& type) {
  type.Field("linkState", &LinkingState::linkState)
      .Field("textMesh", &LinkingState::textMesh)
      .Field("button", &LinkingState::button)
      .Field("statusPort", &LinkingState::statusPort)
      .Event("ButtonEvent", &LinkingState::ButtonEvent);
}

void LinkingState::Start() {
  if (button) button->SetAction([this] { ButtonEvent(); });
}

void LinkingState::OnDisable() {
  progress_.Stop();
  check_.Stop();
}

// Both old sequences stop first, so an earlier attempt cannot write into the new one's text.
void LinkingState::Linking(std::string address, const std::string& port) {
  progress_.Stop();
  check_.Stop();
  // Reverses the replacement that Initial makes for display.
  if (address == "127.0.0.1") address = "localhost";
  if (manager) manager->networkAddress = address;
  const auto number = ParsePort(port);
  if (!number)
    Log::Warning("端口类型错误！");
  else if (manager)
    manager->port = *number;
  // The progress text starts before the check, which takes a progress_ that is not running as the
  // end of the attempt.
  progress_ = StartSequence(LinkingText());
  if (number) check_ = StartSequence(CheckRoomStatus(address));
}

void LinkingState::StopClient() {
  // A manager that is also serving keeps its client: this must not cut a host off from its own
  // room.
  if (manager && manager->isClientActive() && !manager->isServerActive()) manager->StopClient();
}

void LinkingState::Fail(const std::string& text) {
  // Stopped before the text is set, or the next tick of the animation would replace the message.
  progress_.Stop();
  if (textMesh) textMesh->text = text;
  if (button) {
    button->SetButton("确定");
    button->object().SetActive(true);
  }
}

void LinkingState::ButtonEvent() {
  StopClient();
  progress_.Stop();
  check_.Stop();
  object().SetActive(false);
}

// One cycle shows zero to three dots, four waits of updateTime. At 0.5 seconds that is 2 seconds,
// so the cancel button appears after 4 seconds and the time-out comes after 10.
Sequence LinkingState::LinkingText() {
  if (button) {
    button->object().SetActive(false);
    button->SetButton("取消");
  }
  int cycles = 0;
  std::string dots;
  while (true) {
    if (textMesh) textMesh->text = "连接中" + dots;
    co_await WaitSeconds{updateTime};
    dots += ".";
    if (dots != "....") continue;
    dots.clear();
    ++cycles;
    if (cycles == 2 && button) button->object().SetActive(true);
    if (cycles >= 5) break;
  }
  StopClient();
  if (textMesh) textMesh->text = "连接超时！";
  if (button) {
    button->SetButton("确定");
    button->object().SetActive(true);
  }
}

// The address is taken by value because the sequence outlives the call that started it.
Sequence LinkingState::CheckRoomStatus(std::string address) {
  const std::string url = "http://" + address + ":" + std::to_string(statusPort) + "/?verson=" + GlobalData::Version();
  Log::Info("正在连接HTTP服务器\n{}", url);
  if (!HttpClient::Exists()) {
    Fail("获取连接请求失败！");
    co_return;
  }
  std::shared_ptr<HttpRequest> request = HttpClient::Current().Get(url);
  co_await request->Wait();
  // An answer after the time-out or the button changes nothing.
  if (!progress_.running()) co_return;
  if (!request->succeeded()) {
    Fail("获取连接请求失败！");
    Log::Warning("无法连接到服务器：{}", request->error());
    co_return;
  }
  const std::string& answer = request->text();
  // Just these three answers refuse; any other text goes on to connect.
  const char* refusal = answer == "differentVerson" ? "与房间版本不一致，无法连接！"
                        : answer == "gameStarted"   ? "房间对局已开始，请选择其他房间！"
                        : answer == "full"          ? "房间已满，无法加入。"
                                                    : nullptr;
  if (refusal) {
    Fail(refusal);
    Log::Info("房间警告：{}", refusal);
    StopClient();
    co_return;
  }
  Log::Info("连接请求成功，准备加入房间");
  if (!manager || !manager->StartClient()) {
    Fail("连接房间失败！");
    co_return;
  }
  while (progress_.running()) {
    // Looks three times per text tick, and tests progress_ again after the wait because the
    // time-out or the button may have come meanwhile.
    co_await WaitSeconds{updateTime / 3};
    if (!progress_.running() || !manager) break;
    if (!manager->isClientActive()) {
      Fail("连接房间失败！");
      break;
    }
    if (manager->isClientConnected()) {
      if (linkState) linkState->OnLinkToRoom();
      break;
    }
  }
}

}  // namespace rift
