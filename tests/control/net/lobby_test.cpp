// The lobby as shipped: joining by address through the room's status service, the time-out of a join that never
// gets anywhere, the room list and its refusals, and the way back to the main menu.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "control/net/custom_network_discovery.h"
#include "control/net/custom_network_room_manager.h"
#include "control/net/lobby/custom_network_hud.h"
#include "control/net/lobby/lan_link_state.h"
#include "control/net/lobby/lan_state.h"
#include "control/net/lobby/network_room_bar_ui.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "frontend/fixtures/menu_screens.h"
#include "foundation/ui/widgets/button_ctrler.h"

namespace rift {
namespace {

// A status service on loopback that answers every request with one word, and remembers what it was asked.
class WordServer {
 public:
  explicit WordServer(std::string word) : word_(std::move(word)) {
    server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
      asked = req.path + "?verson=" + req.get_param_value("verson") + " host " + req.get_header_value("Host");
      res.set_content(word_, "text/plain");
    });
    server_.set_keep_alive_max_count(1);  // nothing lingers when the test stops it
    port = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~WordServer() {
    server_.stop();
    thread_.join();
  }
  int port = 0;
  std::string asked;

 private:
  std::string word_;
  httplib::Server server_;
  std::thread thread_;
};

class NetLobby : public testing::MenuScreens {
 protected:
  void SetUp() override {
    MenuScreens::SetUp();
    http.Attach(rt);
    Resources::Load<Template>("Prefabs/0_Initialize/UIRoot")->Instantiate(nullptr);
    listener_ = Log::AddListener([this](LogLevel, std::string_view m) { log.emplace_back(m); });
    SceneManager::LoadScene("LANLobby");
    SceneManager::Pump();  // the scene is up, nothing of it has started
    hud = rt.FindObjectOfType<CustomNetworkHUD>();
    ASSERT_NE(hud, nullptr);
    room = hud->manager();
    ASSERT_NE(room, nullptr);
    room->sceneLoader = [this](const std::string& s) { scenes.push_back(s); };
    // The search stays on this machine, and stops once the panel has started.
    hud->networkDiscovery->broadcastAddress = "127.0.0.1";
    Frames(1);
    hud->networkDiscovery->StopDiscovery();
  }
  void TearDown() override {
    Log::RemoveListener(listener_);
    MenuScreens::TearDown();
  }

  // A host of its own on loopback, with its status service, for the lobby to join.
  CustomNetworkRoomManager* Host() {
    auto* host = rt.CreateObject("Host")->AddComponent<CustomNetworkRoomManager>();
    host->port = 0;
    host->statusPort = 0;
    host->networkAddress = "127.0.0.1";
    host->sceneLoader = [](const std::string&) {};
    hub->networkManager = room.get();  // the host's own wake took the hub's place
    EXPECT_TRUE(host->StartHost());
    return host;
  }
  LANLinkState* OpenLink(const std::string& ip, const std::string& port, int statusPort) {
    hud->EnableLink();
    Frames(1);
    LANLinkState* link = hud->linkState.get();
    EXPECT_TRUE(link && link->object().activeSelf());
    link->IPText->SetText(ip);
    link->portText->SetText(port);
    link->linkingState->statusPort = statusPort;
    return link;
  }
  // Frames of the virtual clock, with the network given real time to answer.
  bool RunUntil(const std::function<bool()>& done, int frames = 400) {
    for (int i = 0; i < frames && !done(); ++i) {
      rt.Frame(0.02);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  bool Logged(std::string_view text) const { return std::find(log.begin(), log.end(), text) != log.end(); }
  static std::string Shown(LANLinkState* link) { return link->linkingState->textMesh->text; }
  static std::string ButtonShown(LANLinkState* link) {
    ButtonCtrler* b = link->linkingState->button.get();
    return b->object().activeSelf() ? b->txt->text : "";
  }

  HttpClient http;
  CustomNetworkHUD* hud = nullptr;
  Ref<CustomNetworkRoomManager> room;
  std::vector<std::string> scenes;
  std::vector<std::string> log;

 private:
  int listener_ = 0;
};

TEST_F(NetLobby, TheStatusAnswerDecidesWhetherATypedAddressIsJoined) {
  struct Case {
    const char* word;  // nullptr: nothing listens on the status port
    const char* shown;
  };
  const Case cases[] = {
      {"differentVerson", "与房间版本不一致，无法连接！"},
      {"gameStarted", "房间对局已开始，请选择其他房间！"},
      {"full", "房间已满，无法加入。"},
      {nullptr, "获取连接请求失败！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word ? c.word : "no service");
    std::optional<WordServer> service;
    int statusPort = 1;  // nothing listens there
    if (c.word) statusPort = service.emplace(c.word).port;
    LANLinkState* link = OpenLink("127.0.0.1", "7777", statusPort);
    link->Client();
    ASSERT_TRUE(RunUntil([&] { return Shown(link) == c.shown; }));
    EXPECT_EQ(ButtonShown(link), "确定");
    EXPECT_FALSE(room->isClientActive());
    // Typed "127.0.0.1" is asked for and joined as "localhost".
    EXPECT_EQ(room->networkAddress, "localhost");
    if (service) {
      EXPECT_EQ(service->asked, "/?verson=" RIFT_VERSION " host localhost:" + std::to_string(statusPort));
    }
    link->linkingState->button->button->Press();
    EXPECT_FALSE(link->linkingState->object().activeSelf());
    link->Disable();
  }

  // Any other answer, an empty one included, lets the client go.
  {
    WordServer empty("");
    LANLinkState* link = OpenLink("127.0.0.1", "1", empty.port);
    link->Client();
    ASSERT_TRUE(RunUntil([&] { return room->isClientActive(); }));
    EXPECT_TRUE(Logged("连接请求成功，准备加入房间"));
    link->linkingState->ButtonEvent();
    EXPECT_FALSE(room->isClientActive());
    link->Disable();
  }

  // The room's own service says "available": the device joins and the panel goes.
  CustomNetworkRoomManager* host = Host();
  ASSERT_TRUE(host->httpListener.isRunning());
  LANLinkState* link = OpenLink("127.0.0.1", std::to_string(host->boundPort()), host->httpListener.port());
  link->Client();
  ASSERT_TRUE(RunUntil([&] { return room->isClientConnected() && !link->object().activeSelf(); }));
  EXPECT_EQ(host->connections().size(), 2u);
}

TEST_F(NetLobby, AJoinThatGetsNowhereCanBeCancelledAfterFourSecondsAndTimesOutAtTen) {
  LANLinkState* link = OpenLink("127.0.0.1", "七七七七", 1);
  link->Client();
  EXPECT_TRUE(Logged("端口类型错误！"));
  Seconds(3.9f);
  EXPECT_EQ(ButtonShown(link), "");
  EXPECT_TRUE(Shown(link).starts_with("连接中"));
  Seconds(0.3f);
  EXPECT_EQ(ButtonShown(link), "取消");
  Seconds(5.5f);
  EXPECT_TRUE(Shown(link).starts_with("连接中"));
  Seconds(1);
  EXPECT_EQ(Shown(link), "连接超时！");
  EXPECT_EQ(ButtonShown(link), "确定");
  EXPECT_FALSE(Logged("正在连接HTTP服务器\nhttp://localhost:1/?verson=" RIFT_VERSION));  // no check was made
  link->linkingState->button->button->Press();
  EXPECT_FALSE(link->linkingState->object().activeSelf());
}

TEST_F(NetLobby, TheListShowsEachRoomOnceAndRefusesWhatCannotBeJoined) {
  net::ServerResponse ming;
  ming.serverId = 7, ming.name = "阿明", ming.gameMode = 12, ming.numPlayers = 1, ming.verson = RIFT_VERSION;
  ming.address = "10.0.0.5";
  net::ServerResponse hong = ming;
  hong.serverId = 9, hong.name = "小红", hong.gameMode = 22, hong.address = "10.0.0.6";
  hud->OnDiscoveredServer(ming);
  hud->OnDiscoveredServer(hong);
  ming.numPlayers = 0;
  hud->OnDiscoveredServer(ming);  // a later answer of the same room takes its place
  Frames(1);
  ASSERT_EQ(hud->rooms.size(), 4u);
  EXPECT_EQ(hud->rooms[0]->nameText->text, "(0/2) 阿明的房间");
  EXPECT_EQ(hud->rooms[0]->idText->text, "10.0.0.5");
  EXPECT_EQ(hud->rooms[0]->modeText->text, "单人对决");
  EXPECT_EQ(hud->rooms[1]->nameText->text, "(1/2) 小红的房间");
  EXPECT_EQ(hud->rooms[1]->modeText->text, "小队对决");
  EXPECT_FALSE(hud->rooms[2]->object().activeSelf());
  EXPECT_EQ(hud->serverNumText->text, "已搜索到房间：2");

  struct Case {
    const char* what;
    std::function<void(net::ServerResponse&)> change;
    const char* tip;
  };
  const Case cases[] = {
      {"another version", [](net::ServerResponse& r) { r.verson = "0.9.9"; }, "提示：与房间版本不一致，无法连接！"},
      {"started", [](net::ServerResponse& r) { r.isGameStarted = true; }, "提示：当前房间对局已开始！"},
      {"two players", [](net::ServerResponse& r) { r.numPlayers = 2; }, "提示：当前房间人数已满！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    net::ServerResponse reply = ming;
    c.change(reply);
    hud->Connect(reply);
    EXPECT_TRUE(Logged(c.tip));
    EXPECT_FALSE(room->isClientActive());
    EXPECT_TRUE(hud->findButton->object().activeSelf());
  }

  // A room that can be joined: the panel keeps only its way out, and the device joins the address of the reply.
  CustomNetworkRoomManager* host = Host();
  ming.uri = "rift://127.0.0.1:" + std::to_string(host->boundPort());
  hud->OnDiscoveredServer(ming);
  Frames(1);
  hud->rooms[0]->addButton->button->Press();
  EXPECT_TRUE(room->isClientActive());
  EXPECT_EQ(hud->GetRoomInfo().serverId, 7);
  ASSERT_TRUE(RunUntil([&] { return room->isClientConnected(); }));
  Frames(1);
  EXPECT_TRUE(hud->stopClientButton->object().activeSelf());
  EXPECT_FALSE(hud->findButton->object().activeSelf());
  EXPECT_FALSE(hud->scrollRoom->activeSelf());
}

TEST_F(NetLobby, GoingBackTakesTheRoomManagerAlong) {
  auto* state = rt.FindObjectOfType<LANState>();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->nameText->text, hub->config->Name);
  state->nameText->SetText("阿明");
  Frames(1);
  EXPECT_EQ(hub->config->Name, "阿明");
  state->LoadMenu();
  Frames(1);
  EXPECT_FALSE(room);
  EXPECT_FALSE(hub->networkManager);
}

}  // namespace
}  // namespace rift
