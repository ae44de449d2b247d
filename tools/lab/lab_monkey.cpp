#include "lab_monkey.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/core/canvas.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_query.h"
#include "foundation/global_data.h"
#include "frontend/loading_state.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "fighter/fighter_main.h"
#include "frontend/adventure/panels/ablity_cards.h"
#include "frontend/select/select_box_list_group.h"
#include "frontend/select/select_boxes.h"
#include "frontend/select/select_ctrl.h"
#include "match/fight_run_data.h"
#include "match/game_ctrl.h"
#include "match/game_mode.h"
#include "match/team_vo.h"
#include "progression/adventure/adventure_data.h"
#include "lab_game.h"

namespace rift::lab {
namespace {

constexpr int kDefaultEvents = 20000;
constexpr int kDefaultHomeEvery = 500;
// Game seconds in one scene after which the way home is tried before the next check is due: longer than a whole
// team match against the computer lasts.
constexpr double kStaySeconds = 400;
// The way home: at most this many presses, each followed by this much game time, and no more game time in all.
constexpr int kHomeSteps = 40;
constexpr int kHomeStepFrames = 45;
constexpr double kHomeSeconds = 180;
// The longest a fight with no way out is left to run on the way home, in game time.
constexpr double kFightOutSeconds = 300;
// A loading screen that stays longer than this never ends.
constexpr double kLoadingSeconds = 60;
constexpr double kBootSeconds = 60;
// The main menu is back when this share of the controls it showed after the first start can be pressed again.
constexpr float kHomeShare = 0.75f;
constexpr size_t kTrailLength = 40;
constexpr int kProgressEvery = 1000;

// The keys of both players' default maps, the menus' keys, and a few that nothing should answer.
const std::vector<std::string> kKeys = {
    "W",         "A",       "S",       "D",       "J",         "K",           "L",          "U",         "I",
    "O",         "H",       "Space",   "UpArrow", "DownArrow", "LeftArrow",   "RightArrow", "Keypad0",   "Keypad1",
    "Keypad2",   "Keypad3", "Keypad4", "Keypad5", "Keypad6",   "KeypadEnter", "Escape",     "Return",    "Tab",
    "Backspace", "Delete",  "Q",       "E",       "R",         "F",           "Alpha1",     "LeftShift", "F1"};
// Keys worth holding: walking, guarding, charging.
const std::vector<std::string> kHeldKeys = {"W",          "A",       "S",       "D",         "J",
                                            "K",          "L",       "UpArrow", "DownArrow", "LeftArrow",
                                            "RightArrow", "Keypad1", "Keypad2", "Space"};
const std::vector<std::string> kTexts = {"a", "7", "测试", "RIFT-2024", " ", "裂界斗士"};
// What a player presses to get out, most wanted first: a label or an object's name.
// A ready seat of a LAN room must be given up before the room can be closed or left.
const std::vector<std::string> kWayOut = {"返回主菜单", "返回营地", "取消", "取消准备", "关闭房间", "离开房间",
                                          "Close",      "Back",     "关闭", "返回",     "继续",     "开始游戏"};

std::string PathOf(Object* o) {
  std::string path;
  for (; o; o = o->parent()) path = path.empty() ? o->name() : o->name() + "/" + path;
  return path;
}

// Whether a press at the screen point would reach the control, not a cover over it.
bool Reaches(Object* control, glm::vec2 screenPoint) {
  RaycastResult hit = EventSystem::Raycast(screenPoint);
  for (Object* o = hit.object.get(); o; o = o->parent())
    if (o == control) return true;
  return false;
}

std::vector<UiControlInfo> ReachableControls() {
  std::vector<UiControlInfo> out;
  for (UiControlInfo& c : UiQuery::Controls())
    if (c.object && Reaches(c.object.get(), c.screenRect.center())) out.push_back(std::move(c));
  return out;
}

// Something a click works, not a picture that happens to bear the name.
bool IsButton(Object* o) { return o && EventSystem::GetEventHandler<IPointerClickHandler>(o) == o; }

// The reachable buttons that show a way-out label or bear such a name, the most wanted first.
std::vector<UiControlInfo> WaysOut() {
  auto controls = ReachableControls();
  std::vector<UiControlInfo> out;
  for (const std::string& word : kWayOut)
    for (UiControlInfo& c : controls)
      if (c.object && (c.text == word || c.object->name() == word) && IsButton(c.object.get())) {
        out.push_back(std::move(c));
        c.object = nullptr;
      }
  return out;
}

// On a select screen, the controls that take a side's pick forward: while a kind still has an empty slot, the
// boxes of its grid whose role is not chosen yet (or its tab, while another grid shows); once every slot is filled,
// the side's confirm button. A player who came to fight presses these more than the rest.
std::vector<Object*> PickSteps() {
  std::vector<Object*> out;
  SelectCtrl* screen = SelectCtrl::I();
  if (!screen) return out;
  for (const Ref<SelectBoxListGroup>& side : screen->selectGroups) {
    SelectBoxListGroup* group = side.get();
    if (!group || group->isLocked || !group->confirmButton) continue;
    bool filled = true;
    for (const char* kind : SelectBoxListGroup::kKinds) {
      ShowBoxList* slots = group->GetShowBoxList(kind);
      if (!slots || std::none_of(slots->showBoxs.begin(), slots->showBoxs.end(),
                                 [](const Ref<ShowBoxCtrler>& slot) { return slot && slot->isEmpty(); }))
        continue;
      filled = false;
      if (group->currentSelectPage != kind) {
        if (SelectShiftUI* tab = group->GetShiftUI(kind)) out.push_back(&tab->object());
      } else if (SelectBoxList* grid = group->GetSelectBoxList(kind)) {
        for (const Ref<SelectBoxCtrler>& box : grid->Boxs)
          if (box && box->roleData() && !slots->GetBoxById(box->roleData()->id)) out.push_back(&box->object());
      }
    }
    if (filled) out.push_back(&group->confirmButton->object());
  }
  return out;
}

// Whether the object is one of these or lies under one.
bool Under(Object* o, const std::vector<Object*>& any) {
  for (; o; o = o->parent())
    if (std::find(any.begin(), any.end(), o) != any.end()) return true;
  return false;
}

bool FightScreensHidden() {
  GameCtrl* fight = GameCtrl::I();
  return fight && fight->Canvas && !fight->Canvas->activeSelf();
}

// A loading screen is up: from the switch until its cover has faded and gone, which is a little after the hub
// lets the next switch through.
bool Loading() {
  GlobalData* hub = GlobalData::I();
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  return (hub && hub->IsLoadState) || (ui && ui->loading);
}

// What a select screen or a fight is for, in the counts: the challenges by name, other modes by their number.
std::string ModeName() {
  switch (GameMode::GetMode()) {
    case 30:
      return "adventure";
    case 31:
      return "endless";
    case 32:
      return "tower";
    case 33:
      return "boss relay";
    default:
      return std::to_string(GameMode::GetMode());
  }
}

class Monkey {
 public:
  Monkey(const LabOptions& options, bool draw) : options_(options), draw_(draw), random_(options.seed * 7919 + 17) {
    events_ = Number("events", kDefaultEvents);
    first_ = Number("first", 0);
    homeEvery_ = std::max(1, Number("home-every", kDefaultHomeEvery));
    trapAt_ = Number("trap", -1);
    trace_ = options.extra.count("trace") > 0;
    listener_ = Log::AddListener([this](LogLevel level, std::string_view line) {
      if (level != LogLevel::Error) return;
      std::string text(line.substr(0, 160));
      if (errors_.count(text) || errors_.size() < 30) ++errors_[text];
    });
  }
  ~Monkey() {
    Log::RemoveListener(listener_);
    game_.reset();
  }

  // One part of the run: the game started on the data folder, its start button pressed, then events until they are
  // all sent, a fault, or the game quits. Prints the part's JSON line; 0 unless a fault.
  int Run() {
    std::string fault;
    for (const auto* keys : {&kKeys, &kHeldKeys})
      for (const std::string& key : *keys)
        if (!KeyCodeFromName(key)) fault = "the run names a key the game does not know: " + key;
    if (fault.empty()) fault = Boot();
    if (fault.empty()) fault = FirstMenu();
    if (fault.empty() && first_ == 0) GiveCoins();
    int done = 0;
    for (; fault.empty() && !quit_ && done < events_; ++done) {
      if (done == trapAt_) Trap();
      Event(first_ + done);
      NoteWindows();
      if (fault = CheckLoading(); !fault.empty()) break;
      if (fault = CheckBalances(); !fault.empty()) break;
      const bool due = (first_ + done + 1) % homeEvery_ == 0 || done + 1 == events_;
      if (!quit_ && (due || sceneSeconds_ > kStaySeconds)) fault = GoHome();
      if ((first_ + done + 1) % kProgressEvery == 0)
        std::fprintf(stderr, "monkey: %d events, %s, %d times home\n", first_ + done + 1, Scene().c_str(), homes_);
    }
    if (fault.empty() && quit_ && !escaped_.empty()) fault = CheckLoading();
    std::vector<std::string> pressed(pressed_.begin(), pressed_.end());
    nlohmann::ordered_json summary = {{"events", done},
                                      {"gameSeconds", gameSeconds_},
                                      {"home", homes_},
                                      {"scenes", scenes_},
                                      {"modes", modes_},
                                      {"windows", windows_},
                                      {"pressed", pressed},
                                      {"errorLines", errors_},
                                      {"result", !fault.empty() ? "fault"
                                                 : quit_        ? "quit"
                                                                : "ok"}};
    if (!fault.empty()) {
      summary["fault"] = fault;
      summary["timeScale"] = Runtime::Get().time.timeScale;
      if (GameCtrl* fight = GameCtrl::I(); fight && fight->runData) summary["runState"] = fight->runData->runState();
      // What the screen looked like, beside where the run was started.
      if (Renderer* renderer = game_ ? game_->host().renderer() : nullptr; renderer && renderer->drawing()) {
        renderer->present = false;
        Frames(1);
        if (renderer->SavePng("monkey-fault.png")) summary["shot"] = "monkey-fault.png";
        renderer->present = true;
      }
      std::fprintf(stderr, "monkey: %s\nmonkey: the last events, oldest first:\n", fault.c_str());
      for (const std::string& e : trail_) std::fprintf(stderr, "  %s\n", e.c_str());
    }
    std::printf("%s\n", summary.dump().c_str());
    std::fflush(stdout);
    if (game_) game_->host().Quit();
    return fault.empty() ? 0 : 1;
  }

 private:
  int Number(const char* name, int fallback) const {
    auto it = options_.extra.find(name);
    return it == options_.extra.end() ? fallback : std::atoi(it->second.c_str());
  }
  int Dice(int n) { return random_.Range(0, n); }
  template <typename T>
  const T& Pick(const std::vector<T>& from) {
    return from[size_t(Dice(int(from.size())))];
  }

  static std::string Scene() { return SceneManager::activeSceneName(); }
  // A fight still under way.
  static bool InFight() {
    GameCtrl* fight = GameCtrl::I();
    return fight && fight->runData && fight->runData->runState() == FightRunData::kFighting;
  }

  std::string Boot() {
    game_ = std::make_unique<LabGame>(options_, draw_);
    quit_ = false;
    if (std::string error = game_->Open(); !error.empty()) return "the game did not start: " + error;
    return {};
  }

  // Runs frames; false once the game quit.
  bool Frames(int n) {
    for (int i = 0; i < n && !quit_; ++i) {
      try {
        if (!game_->RunFor(LabGame::kFrameSeconds)) quit_ = true;
      } catch (const std::exception& e) {
        escaped_ = e.what();
        quit_ = true;
      }
      gameSeconds_ += LabGame::kFrameSeconds;
      const std::string& scene = Scene();
      if (scene != lastScene_) {
        lastScene_ = scene;
        sceneSeconds_ = 0;
        ++scenes_[scene];
        if (scene.rfind("Fight", 0) == 0 || scene == "SelectFighter") ++modes_[scene + " " + ModeName()];
      } else {
        sceneSeconds_ += LabGame::kFrameSeconds;
      }
      loadingSeconds_ = Loading() ? loadingSeconds_ + LabGame::kFrameSeconds : 0;
    }
    return !quit_;
  }

  std::string CheckLoading() {
    if (!escaped_.empty()) return "an exception left the frame: " + escaped_;
    if (loadingSeconds_ > kLoadingSeconds)
      return "the loading screen stayed " + std::to_string(int(loadingSeconds_)) + " s over " + Scene();
    return {};
  }

  // No screen may spend more than the player has: a balance below zero is a fault.
  std::string CheckBalances() {
    GlobalData* hub = GlobalData::I();
    const GameConfig* config = hub && hub->isLoaded() ? hub->config.get() : nullptr;
    if (!config) return {};
    const AdventureData* run = config->adventureData();
    for (auto [name, balance] :
         {std::pair{"copper", config->copper}, std::pair{"silver", config->silver}, std::pair{"coin", config->coin},
          std::pair{"silver fragments", run ? run->silverFragment() : 0}})
      if (balance < 0) return std::string("a balance went below zero: ") + name + " " + std::to_string(balance);
    return {};
  }

  // `--coins N`: the player starts with N coins, so that the shops and the draws can be paid for.
  void GiveCoins() {
    const int coins = Number("coins", -1);
    GlobalData* hub = GlobalData::I();
    if (coins >= 0 && hub && hub->config) hub->config->coin = coins;
  }

  // Counts each window that opened since the last look: every one that Escape closes has its layer, and the
  // adventure's ability choice, which only a chosen card closes, is counted too.
  void NoteWindows() {
    std::vector<Object*> windows;
    for (EscapeLayer* layer : Runtime::Get().FindObjectsOfType<EscapeLayer>()) windows.push_back(&layer->object());
    for (AblitySelectCardGroup* choice : Runtime::Get().FindObjectsOfType<AblitySelectCardGroup>())
      windows.push_back(&choice->object());
    std::vector<Ref<Object>> open;
    for (Object* window : windows) {
      open.emplace_back(window);
      if (std::none_of(openWindows_.begin(), openWindows_.end(), [&](const Ref<Object>& w) { return w == window; })) {
        std::string name = window->name();
        if (auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
        ++windows_[name];
      }
    }
    openWindows_ = std::move(open);
  }

  void Note(const std::string& what) {
    std::string line = "#" + std::to_string(event_) + " " + Scene() + ": " + what;
    if (trace_) std::fprintf(stderr, "%s\n", line.c_str());
    trail_.push_back(std::move(line));
    if (trail_.size() > kTrailLength) trail_.pop_front();
  }

  // The start screen's button, the way a player comes in; then what the main menu shows when nothing covers it.
  std::string FirstMenu() {
    UiControlInfo start;
    if (!game_->RunUntil(
            [&] {
              return UiQuery::FindControl("开始游戏", start) && Reaches(start.object.get(), start.screenRect.center());
            },
            kBootSeconds))
      return "the start screen shows no start button";
    Click(start.windowCenter(), 0);
    if (!game_->RunUntil([] { return Scene() == "MainMenu" && !Loading(); }, kBootSeconds))
      return "the main menu did not come after the start button";
    Frames(120);
    for (const UiControlInfo& c : ReachableControls()) baseline_.insert(PathOf(c.object.get()));
    if (baseline_.empty()) return "the main menu shows nothing that can be pressed";
    Note("main menu with " + std::to_string(baseline_.size()) + " controls");
    return {};
  }

  bool AtHome() {
    if (Scene() != "MainMenu" || Loading() || baseline_.empty()) return false;
    size_t found = 0;
    for (const UiControlInfo& c : ReachableControls()) found += baseline_.count(PathOf(c.object.get()));
    return float(found) >= kHomeShare * float(baseline_.size());
  }

  void Click(glm::vec2 at, int button) {
    Input& input = Input::Get();
    input.InjectMouseMove(at);
    Frames(1);
    input.InjectMouseButton(button, true, at);
    Frames(1);
    input.InjectMouseButton(button, false, at);
    Frames(1);
  }

  glm::vec2 RandomPoint() {
    glm::ivec2 size = Input::Get().windowSize();
    return {random_.Range(0.0f, float(size.x - 1)), random_.Range(0.0f, float(size.y - 1))};
  }

  // A point of the control that a press reaches: somewhere inside it, else its middle.
  glm::vec2 PointOn(const UiControlInfo& c) {
    const Rect& r = c.screenRect;
    glm::vec2 p{r.x + r.width * random_.Range(0.15f, 0.85f), r.y + r.height * random_.Range(0.15f, 0.85f)};
    if (!Reaches(c.object.get(), p)) p = r.center();
    return EventSystem::ScreenToWindow(p);
  }

  std::string Describe(const UiControlInfo& c) {
    std::string path = PathOf(c.object.get());
    return c.text.empty() ? path : c.text + " (" + path + ")";
  }

  void TapKey(const std::string& name, int frames) {
    auto code = KeyCodeFromName(name);
    if (!code) return;
    Input::Get().InjectKey(*code, true);
    Frames(frames);
    Input::Get().InjectKey(*code, false);
    Frames(1);
  }

  void ReleaseAll() {
    Input& input = Input::Get();
    for (KeyCode code : held_) input.InjectKey(code, false);
    held_.clear();
    if (mouseDown_) input.InjectMouseButton(0, false, lastMouse_);
    mouseDown_ = false;
    for (auto& [id, at] : fingers_) input.InjectTouch(id, PointerPhase::Up, at);
    fingers_.clear();
    Frames(1);
  }

  void Event(int index) {
    event_ = index;
    Input& input = Input::Get();
    // In a fight under way, one event in four is a stretch of fighting, so that fights are won now and then.
    if (InFight() && Dice(4) == 0) {
      const int frames = 60 + Dice(120);
      Note("fight " + std::to_string(frames) + " frames");
      Fight(double(frames) * LabGame::kFrameSeconds);
      return;
    }
    const int roll = Dice(100);
    if (roll < 52) {
      auto controls = ReachableControls();
      if (controls.empty()) {
        glm::vec2 at = RandomPoint();
        Note("click at " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y)) + " (nothing to press)");
        Click(at, 0);
      } else {
        // Half the time a control not pressed before, when the screen has one: so the run goes on into windows
        // and hubs that lie a few presses deep instead of pressing the first screen's buttons over and over.
        // On a select screen, three times in four a step of the pick instead, so that a team of three with its
        // assists is filled and confirmed now and then.
        std::vector<UiControlInfo> fresh, forward;
        const std::vector<Object*> steps = PickSteps();
        for (const UiControlInfo& c : controls) {
          if (!pressed_.count(Scene() + ":" + PathOf(c.object.get()))) fresh.push_back(c);
          if (Under(c.object.get(), steps)) forward.push_back(c);
        }
        const UiControlInfo& c = !forward.empty() && Dice(4) != 0 ? Pick(forward)
                                 : !fresh.empty() && Dice(2) == 0 ? Pick(fresh)
                                                                  : Pick(controls);
        pressed_.insert(Scene() + ":" + PathOf(c.object.get()));
        Note("click " + Describe(c));
        Click(PointOn(c), 0);
      }
    } else if (roll < 60) {
      glm::vec2 at = RandomPoint();
      const int button = Dice(10) == 0 ? 1 : 0;
      Note(std::string(button ? "right-click" : "click") + " at " + std::to_string(int(at.x)) + "," +
           std::to_string(int(at.y)));
      Click(at, button);
    } else if (roll < 80) {
      const std::string& key = Pick(kKeys);
      Note("tap " + key);
      TapKey(key, 1 + Dice(3));
    } else if (roll < 88) {
      // A held key, and now and then a second one tapped while it is down.
      const std::string& key = Pick(kHeldKeys);
      auto code = KeyCodeFromName(key);
      const int frames = 6 + Dice(60);
      std::string also = Dice(2) ? Pick(kKeys) : "";
      Note("hold " + key + " " + std::to_string(frames) + " frames" + (also.empty() ? "" : " and tap " + also));
      if (code) {
        input.InjectKey(*code, true);
        held_.insert(*code);
      }
      Frames(frames / 2);
      if (!also.empty()) TapKey(also, 2);
      Frames(frames - frames / 2);
      if (code) {
        input.InjectKey(*code, false);
        held_.erase(*code);
      }
    } else if (roll < 93) {
      // A drag, from a control most of the time.
      auto controls = ReachableControls();
      glm::vec2 from = controls.empty() || Dice(4) == 0 ? RandomPoint() : PointOn(Pick(controls));
      glm::vec2 to =
          Dice(2) ? RandomPoint() : from + glm::vec2(random_.Range(-400.0f, 400.0f), random_.Range(-150.0f, 150.0f));
      const int steps = 3 + Dice(8);
      Note("drag " + std::to_string(int(from.x)) + "," + std::to_string(int(from.y)) + " to " +
           std::to_string(int(to.x)) + "," + std::to_string(int(to.y)));
      input.InjectMouseMove(from);
      Frames(1);
      input.InjectMouseButton(0, true, from);
      mouseDown_ = true;
      lastMouse_ = from;
      Frames(1);
      for (int s = 1; s <= steps; ++s) {
        lastMouse_ = from + (to - from) * (float(s) / float(steps));
        input.InjectMouseMove(lastMouse_);
        Frames(1);
      }
      input.InjectMouseButton(0, false, to);
      mouseDown_ = false;
      Frames(1);
    } else if (roll < 95) {
      glm::vec2 at = RandomPoint();
      glm::vec2 notches{0, float(Dice(2) ? 1 + Dice(3) : -1 - Dice(3))};
      Note("wheel " + std::to_string(int(notches.y)) + " at " + std::to_string(int(at.x)) + "," +
           std::to_string(int(at.y)));
      input.InjectMouseMove(at);
      Frames(1);
      input.InjectWheel(notches);
      Frames(1);
    } else if (roll < 97) {
      Fingers();
    } else if (roll < 98) {
      const std::string& text = Pick(kTexts);
      Note("type " + text);
      input.InjectText(text);
      Frames(1);
    } else {
      const int frames = 60 + Dice(180);
      Note("wait " + std::to_string(frames) + " frames");
      Frames(frames);
      return;
    }
    // The pause a player leaves between two inputs: short mostly, now and then long enough for a screen to change.
    const int gap = Dice(20);
    Frames(gap < 14 ? 1 + Dice(6) : gap < 19 ? 6 + Dice(25) : 30 + Dice(60));
  }

  // One or two fingers on controls or anywhere, held a while, the second moving.
  void Fingers() {
    Input& input = Input::Get();
    const glm::vec2 window = glm::vec2(input.windowSize());
    auto design = [&](glm::vec2 p) { return p / window * Input::kDesignSize; };
    auto controls = ReachableControls();
    const int count = 1 + Dice(2);
    std::string what = "fingers";
    for (int f = 0; f < count; ++f) {
      glm::vec2 at = controls.empty() || Dice(3) == 0 ? RandomPoint() : PointOn(Pick(controls));
      const int64_t id = 1 + f;
      input.InjectTouch(id, PointerPhase::Down, design(at));
      fingers_[id] = design(at);
      what += " " + std::to_string(int(at.x)) + "," + std::to_string(int(at.y));
      Frames(1 + Dice(4));
    }
    Note(what);
    const int hold = 2 + Dice(40);
    for (int t = 0; t < hold; ++t) {
      if (count > 1 && t % 4 == 0) {
        fingers_[2] += glm::vec2(random_.Range(-40.0f, 40.0f), random_.Range(-40.0f, 40.0f));
        input.InjectTouch(2, PointerPhase::Move, fingers_[2]);
      }
      Frames(1);
    }
    for (auto& [id, at] : fingers_) input.InjectTouch(id, PointerPhase::Up, at);
    fingers_.clear();
    Frames(1);
  }

  // Cuts a long report at 600 bytes, on the start of a character so that it stays UTF-8.
  static void Shorten(std::string& text) {
    if (text.size() <= 600) return;
    size_t cut = 600;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text = text.substr(0, cut) + " ...";
  }

  // Back to the main menu by a player's means alone: a way-out control when one shows, else Escape; loading
  // screens are waited out, a quit starts the game again. A fault when the menu does not come.
  std::string GoHome() {
    ReleaseAll();
    const std::string from = Scene();
    double spent = 0;
    int steps = 0;
    std::map<std::string, int> tries;
    bool foughtOut = false;
    std::string pressedIn = from;
    while (spent < kHomeSeconds) {
      if (quit_) return {};  // the game was quit: the next part starts it again
      if (std::string error = CheckLoading(); !error.empty()) return error;
      NoteWindows();
      if (AtHome()) {
        ++homes_;
        sceneSeconds_ = 0;
        Note("home from " + from + " in " + std::to_string(steps) + " presses");
        return {};
      }
      if (Loading()) {
        Frames(30);
        spent += 0.5;
        continue;
      }
      // A screen that was left gets no more presses: the next one has its own, within the way home's time.
      if (Scene() != pressedIn) {
        pressedIn = Scene();
        steps = 0;
        tries.clear();
      }
      if (steps == kHomeSteps) {
        if (!InFight()) break;
        // A challenge's fight may offer no way out before its end (the tower's, or the adventure's without the
        // coins for its camp; other fights were left by their pause menu before the presses ran out): the player
        // lets it be fought out and goes on from its result, or, should it not end, closes the window.
        if (!foughtOut) {
          foughtOut = true;
          Note("home: the fight is fought out");
          Fight(kFightOutSeconds);
          steps = 0;
          tries.clear();
          continue;
        }
        Note("home: the fight did not end, the window is closed");
        Runtime::Get().Quit();
        Frames(2);
        return {};
      }
      ++steps;
      // The way out tried least so far, the most wanted among those, Escape last: a button that changes nothing
      // (an option that happens to say 关闭) is not pressed again and again.
      const UiControlInfo* way = nullptr;
      int fewest = tries["Escape"];
      auto ways = WaysOut();
      for (const UiControlInfo& w : ways)
        if (int n = tries[PathOf(w.object.get())]; n <= fewest && (!way || n < tries[PathOf(way->object.get())])) {
          way = &w;
          fewest = n;
        }
      if (way) {
        ++tries[PathOf(way->object.get())];
        Note("home: click " + Describe(*way));
        Click(way->windowCenter(), 0);
      } else if (FightScreensHidden()) {
        // F1 hides the fight's screens, their way-out buttons with them: the one who pressed it brings them back.
        Note("home: tap F1");
        TapKey("F1", 1);
      } else {
        ++tries["Escape"];
        Note("home: tap Escape");
        TapKey("Escape", 1);
      }
      Frames(kHomeStepFrames);
      spent += double(kHomeStepFrames + 4) * LabGame::kFrameSeconds;
    }
    std::string shown;
    for (const std::string& t : UiQuery::VisibleTexts()) shown += (shown.empty() ? "" : " | ") + t;
    Shorten(shown);
    std::string controls;
    for (const UiControlInfo& c : ReachableControls()) controls += (controls.empty() ? "" : ", ") + Describe(c);
    Shorten(controls);
    return "a screen that cannot be left: after " + std::to_string(steps) + " presses the game is still in " + Scene() +
           " (came from " + from + "); it shows: " + shown +
           "; it can press: " + (controls.empty() ? "nothing" : controls);
  }

  // The fight played by a player who mostly attacks, for so long or until it ends: towards the nearest foe
  // standing, in depth and along the field, then the attack key, now and then a skill.
  void Fight(double seconds) {
    static const std::vector<std::string> kBlows = {"J", "J", "J", "J", "K", "U", "I", "H"};
    for (double waited = 0; waited < seconds && InFight() && !quit_;) {
      const int walk = Dice(3) == 0 ? 0 : 4 + Dice(10);
      std::vector<KeyCode> keys = walk > 0 ? TowardsFoe() : std::vector<KeyCode>{};
      for (KeyCode key : keys) Input::Get().InjectKey(key, true);
      Frames(walk);
      for (KeyCode key : keys) Input::Get().InjectKey(key, false);
      TapKey(Pick(kBlows), 2);
      Frames(2 + Dice(8));
      waited += double(walk + 14) * LabGame::kFrameSeconds;
    }
  }

  // The first player's walking keys towards the nearest foe standing: up or down the field's depth until level with
  // it, left or right until close; none when either side has no one standing.
  static std::vector<KeyCode> TowardsFoe() {
    constexpr float kLevel = 0.3f, kClose = 2.5f;
    GameCtrl* fight = GameCtrl::I();
    TeamVO* own = fight ? fight->GetTeam("P1") : nullptr;
    TeamVO* foes = fight ? fight->GetTeam("P2") : nullptr;
    if (!own || !foes) return {};
    FighterMain* me = nullptr;
    for (FighterMain* f : own->GetFighterMains())
      if (f && f->hp() > 0) {
        me = f;
        break;
      }
    FighterMain* nearest = nullptr;
    auto away = [&](FighterMain* f) { return std::abs(f->x() - me->x()) + std::abs(f->z() - me->z()); };
    for (FighterMain* f : foes->GetFighterMains())
      if (me && f && f->hp() > 0 && (!nearest || away(f) < away(nearest))) nearest = f;
    if (!nearest) return {};
    std::vector<KeyCode> keys;
    if (const float dz = nearest->z() - me->z(); std::abs(dz) > kLevel)
      keys.push_back(dz > 0 ? KeyCode::W : KeyCode::S);
    if (const float dx = nearest->x() - me->x(); std::abs(dx) > kClose)
      keys.push_back(dx > 0 ? KeyCode::D : KeyCode::A);
    return keys;
  }

  // Only for testing the run itself: a cover over every screen, kept across scenes, that no input takes away.
  void Trap() {
    Note("a cover that nothing takes away");
    Object* cover = Runtime::Get().CreateObject("MonkeyTrap");
    cover->AddComponent<RectTransform>();
    cover->AddComponent<CanvasScaler>();
    cover->AddComponent<Canvas>()->sortingOrder = 30000;
    Object* shade = Runtime::Get().CreateObject("Shade", cover);
    auto* rect = shade->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    shade->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    Runtime::Get().DontDestroyOnLoad(cover);
  }

  LabOptions options_;
  bool draw_;
  Random random_;
  int events_ = 0, first_ = 0, homeEvery_ = 0, trapAt_ = -1, event_ = 0;
  bool trace_ = false;
  std::unique_ptr<LabGame> game_;
  bool quit_ = false;
  std::string escaped_;
  int listener_ = 0;

  std::set<std::string> baseline_;
  std::set<KeyCode> held_;
  bool mouseDown_ = false;
  glm::vec2 lastMouse_{0};
  std::map<int64_t, glm::vec2> fingers_;

  std::string lastScene_;
  double sceneSeconds_ = 0, loadingSeconds_ = 0, gameSeconds_ = 0;
  int homes_ = 0;
  std::map<std::string, int> scenes_, modes_, windows_;
  std::vector<Ref<Object>> openWindows_;
  std::set<std::string> pressed_;
  std::map<std::string, int> errors_;
  std::deque<std::string> trail_;
};

// Runs one part in a process of its own, its standard error passed through; the part's JSON line, or an error
// object when it gave none.
nlohmann::json RunPart(const std::string& command, int& status) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {{"error", "cannot start a part"}};
  std::string out;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  status = pclose(pipe);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  auto parsed = nlohmann::json::parse(out.substr(out.rfind('\n') + 1), nullptr, false);
  return parsed.is_object() ? parsed : nlohmann::json{{"error", "no summary"}};
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

void AddCounts(const nlohmann::json& part, const char* key, std::map<std::string, int>& into) {
  auto it = part.find(key);
  if (it == part.end() || !it->is_object()) return;
  for (const auto& [name, count] : it->items()) into[name] += count.get<int>();
}

// The whole run: parts one after another on one data folder, a new part (a new process, as a player starts the
// game again) each time the game was quit. Sums the parts up in one JSON line.
int DriveParts(const LabOptions& options) {
  std::string data = options.dataDir, own;
  if (data.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "rift-monkey-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::fprintf(stderr, "rift-lab monkey: cannot make a data folder\n");
      return 1;
    }
    data = own = pattern;
  }
  auto number = [&](const char* name, int fallback) {
    auto it = options.extra.find(name);
    return it == options.extra.end() ? fallback : std::atoi(it->second.c_str());
  };
  const int events = number("events", kDefaultEvents);
  const int trap = number("trap", -1);
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const auto began = std::chrono::steady_clock::now();
  int sent = 0, homes = 0, restarts = 0;
  double gameSeconds = 0;
  std::map<std::string, int> scenes, modes, windows, errors;
  std::set<std::string> pressed;
  std::string result = "ok", fault;
  nlohmann::json last;
  for (int part = 0; sent < events; ++part) {
    std::string command = Quoted(self) + " monkey --part " + std::to_string(part) + " --first " + std::to_string(sent) +
                          " --events " + std::to_string(events - sent) + " --seed " +
                          std::to_string(options.seed + 7919 * uint64_t(part)) + " --data " + Quoted(data);
    for (const char* passed : {"home-every", "size", "coins"})
      if (auto it = options.extra.find(passed); it != options.extra.end())
        command += std::string(" --") + passed + " " + Quoted(it->second);
    for (const char* flag : {"headless", "trace"})
      if (options.extra.count(flag)) command += std::string(" --") + flag;
    // The cover is not taken away by quitting either: a part that starts after it came covers its screen at once.
    if (trap >= 0) command += " --trap " + std::to_string(std::max(0, trap - sent));
    int status = 0;
    last = RunPart(command, status);
    const int done = last.value("events", 0);
    sent += done;
    homes += last.value("home", 0);
    gameSeconds += last.value("gameSeconds", 0.0);
    AddCounts(last, "scenes", scenes);
    AddCounts(last, "modes", modes);
    AddCounts(last, "windows", windows);
    AddCounts(last, "errorLines", errors);
    if (auto it = last.find("pressed"); it != last.end() && it->is_array())
      for (const auto& p : *it) pressed.insert(p.get<std::string>());
    const std::string partResult = last.value("result", "");
    if (WIFSIGNALED(status) || partResult.empty()) {
      result = "fault";
      fault = "the game crashed after event " + std::to_string(sent) + " (" +
              (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                   : "exit status " + std::to_string(WEXITSTATUS(status))) +
              "); rerun with --trace to see the events before it";
      break;
    }
    if (partResult == "fault") {
      result = "fault";
      fault = last.value("fault", "");
      break;
    }
    if (partResult != "quit") break;
    if (done == 0) {
      result = "fault";
      fault = "the game quit before any event was sent";
      break;
    }
    ++restarts;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  nlohmann::ordered_json summary = {{"seed", options.seed}, {"events", sent},
                                    {"wallSeconds", wall},  {"gameSeconds", gameSeconds},
                                    {"home", homes},        {"restarts", restarts},
                                    {"scenes", scenes},     {"modes", modes},
                                    {"windows", windows},   {"controlsPressed", pressed.size()},
                                    {"errorLines", errors}, {"result", result}};
  if (!fault.empty()) {
    summary["fault"] = fault;
    for (const char* key : {"timeScale", "runState", "shot"})
      if (last.contains(key)) summary[key] = last[key];
  }
  std::printf("%s\n", summary.dump().c_str());
  if (!own.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(own, ec);
  }
  return result == "ok" ? 0 : 1;
}

}  // namespace

int RunMonkey(const LabOptions& options) {
  if (options.extra.count("part") == 0) return DriveParts(options);
  Monkey monkey(options, options.extra.count("headless") == 0);
  return monkey.Run();
}

}  // namespace rift::lab
