/*
 * Shows the recruiting pools as tabs, one page at a time, and sells draws from the pool on show.
 * Show sets poolID and showRecruitInterface together; UpdateUI draws from both, and a draw uses
 * the poolID of that moment. A buy button leads through the question in Confirm to Recruit, which
 * takes the coins, opens the result window and pays back draws that granted nothing. The menu is
 * then redrawn with the new coins and progress.
 */
#include "frontend/recruit/recruit_menu.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/global_data.h"
#include "foundation/ui/tip_box_ctrler.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/button_ctrler.h"
#include "frontend/recruit/recruit_show_ui.h"

namespace rift {

void RecruitInterface::Register(Type<RecruitInterface>& type) {
  type.Field("id", &RecruitInterface::id)
      .Field("processImage", &RecruitInterface::processImage)
      .Field("processText", &RecruitInterface::processText)
      .Field("timeText", &RecruitInterface::timeText);
}
RIFT_REGISTER(RecruitInterface, Component);

void RecruitMenu::Register(Type<RecruitMenu>& type) {
  type.Field("poolID", &RecruitMenu::poolID)
      .Field("coinText", &RecruitMenu::coinText)
      .Field("recruitOnceButton", &RecruitMenu::recruitOnceButton)
      .Field("recruitTenTimesButton", &RecruitMenu::recruitTenTimesButton)
      .Field("recruitShowUIPrefab", &RecruitMenu::recruitShowUIPrefab)
      .Field("interfacesButton", &RecruitMenu::interfacesButton)
      .Field("recruitInterfaces", &RecruitMenu::recruitInterfaces)
      .Field("tabMarks", &RecruitMenu::tabMarks)
      .Event("RecruitOnce", &RecruitMenu::RecruitOnce)
      .Event("RecruitTenTimes", &RecruitMenu::RecruitTenTimes)
      .Event("UpdateUI", &RecruitMenu::UpdateUI);
}
RIFT_REGISTER(RecruitMenu, Component);

void RecruitMenu::Start() {
  GameConfig* config = GlobalData::Config();
  // The first configured pool is opened by default. If it has no page, Show warns and poolID keeps
  // the value set in the scene.
  if (config && !config->recruitPoolDataGroup.recruitPoolDatas.empty())
    Show(config->recruitPoolDataGroup.recruitPoolDatas.front().id);
  // Tabs and pages belong together by position; whatever one list has beyond the other is left
  // unwired.
  for (size_t i = 0; i < interfacesButton.size() && i < recruitInterfaces.size(); ++i) {
    Button* tab = interfacesButton[i].get();
    RecruitInterface* page = recruitInterfaces[i].get();
    if (!tab || !page) continue;
    // The click action keeps its own copy of the id, so it does not depend on the page when it
    // runs.
    std::string id = page->id;
    tab->onClick.AddListener([this, id] { Show(id); }, this);
  }
  if (ButtonCtrler* once = recruitOnceButton.get()) once->Initial("召唤一次", -1, [this] { RecruitOnce(); });
  if (ButtonCtrler* ten = recruitTenTimesButton.get()) ten->Initial("召唤十次", -1, [this] { RecruitTenTimes(); });
  UpdateUI();
}

// Looked up anew on each call, so it follows poolID; null without a configuration or when the id
// is unknown.
RecruitPoolData* RecruitMenu::pool() const {
  GameConfig* config = GlobalData::Config();
  return config ? config->recruitPoolDataGroup.GetPoolData(poolID) : nullptr;
}

RecruitInterface* RecruitMenu::GetRecruitInterface(const std::string& id) const {
  for (const auto& page : recruitInterfaces)
    if (page && page->id == id) return page.get();
  return nullptr;
}

void RecruitMenu::Show(const std::string& id) {
  GameConfig* config = GlobalData::Config();
  // Both the pool and its page are checked before anything is switched, so an unknown id leaves
  // the present page and poolID untouched.
  if (!config || !config->recruitPoolDataGroup.GetPoolData(id)) {
    Log::Warning("不存在id为 {} 的召唤池", id);
    return;
  }
  RecruitInterface* shown = GetRecruitInterface(id);
  if (!shown) {
    Log::Warning("不存在id为 {} 的招募界面", id);
    return;
  }
  for (size_t i = 0; i < recruitInterfaces.size(); ++i) {
    RecruitInterface* page = recruitInterfaces[i].get();
    if (page) page->object().SetActive(page == shown);
    if (i < tabMarks.size() && tabMarks[i]) tabMarks[i]->SetActive(page == shown);
  }
  // Both are set before UpdateUI, which would otherwise draw the previous pool's numbers.
  poolID = id;
  showRecruitInterface = shown;
  UpdateUI();
}

void RecruitMenu::UpdateUI() {
  GameConfig* config = GlobalData::Config();
  if (!config) return;
  // The coins come first because they do not depend on a pool: they are shown even when no page is
  // open.
  if (Text* coins = coinText.get()) coins->text = std::to_string(config->coin);
  RecruitPoolData* shownPool = pool();
  RecruitInterface* page = showRecruitInterface.get();
  if (!shownPool || !page) return;
  // A goal of zero or less is replaced by 1 to keep the division valid. A progress of 30 towards
  // 80 fills 0.375 of the bar; beyond the goal the bar stays full while the text shows the real
  // numbers.
  const float must = shownPool->mustProgress > 0 ? static_cast<float>(shownPool->mustProgress) : 1.0f;
  if (Image* bar = page->processImage.get()) bar->fillAmount = std::clamp(shownPool->progress / must, 0.0f, 1.0f);
  if (Text* progress = page->processText.get())
    progress->text = fmt::format("{}/{}", shownPool->progress, shownPool->mustProgress);
  if (Text* time = page->timeText.get())
    time->text = fmt::format("当前已抽取<color=#FF9E00>{}</color>次", shownPool->recruitTime);
}

void RecruitMenu::Confirm(const char* text, int time) {
  UIUtilsCtrler* ui = UIUtilsCtrler::I();
  TipBoxCtrler* box = ui ? ui->CreatTipBox(text) : nullptr;
  // Without a box there is no question, and so no draw either.
  if (!box) return;
  // The answer may come after the menu or the box is gone. The references are therefore looked up
  // again on the click, and each part is skipped if its object no longer exists.
  Ref<RecruitMenu> self(this);
  Ref<TipBoxCtrler> question(box);
  box->InitialTipBoxButton([self, question, time] {
    // The cards take the screen at once: the question does not shrink away over them.
    if (TipBoxCtrler* asked = question.get()) asked->DestroyAtOnce();
    if (RecruitMenu* menu = self.get()) {
      menu->Recruit(time);
      menu->UpdateUI();
    }
  });
}

// The amounts in the two questions are written out, while the charge is time * kPrice. A change to
// kPrice needs both texts changed with it.
void RecruitMenu::RecruitOnce() { Confirm("确定消耗168金币进行一次招募？", 1); }

void RecruitMenu::RecruitTenTimes() { Confirm("确定消耗1680金币进行十连招募？", 10); }

void RecruitMenu::Recruit(int time) {
  GameConfig* config = GlobalData::Config();
  // Without a pool or a result window nothing could be drawn, so nothing is charged.
  if (!config || time <= 0 || !pool() || !recruitShowUIPrefab || !recruitShowUIPrefab->GetComponent<RecruitShowUI>())
    return;
  const int cost = time * kPrice;
  // Checked after the player has agreed, against the coins held at that moment; having exactly the
  // cost is enough.
  if (config->coin < cost) {
    UIUtilsCtrler* ui = UIUtilsCtrler::I();
    if (TipBoxCtrler* box = ui ? ui->CreatTipBox("金币不足！") : nullptr) box->InitialTipBoxButton({}, false, true);
    return;
  }
  config->coin -= cost;
  config->statisticalData.summonLotteryTime += time;
  // Made under the menu's parent, so the result window is a sibling of the menu and not part of
  // it.
  Object* made = Runtime::Get().Instantiate(*recruitShowUIPrefab->root, object().parent());
  RecruitShowUI* show = made ? made->GetComponent<RecruitShowUI>() : nullptr;
  recruitShowUI = show;
  if (!show) return;
  // Nothing is charged for a draw that granted nothing.
  if (const int empty = show->Initial(poolID, time); empty > 0) {
    config->coin += empty * kPrice;
    config->statisticalData.summonLotteryTime -= empty;
    // Said under the cards once they are all shown, where it covers none of them.
    const std::string note = fmt::format("有{}次招募的斗士尚未开放，已返还{}金币", empty, empty * kPrice);
    // The general tip is used only when the result window does not take the note.
    if (UIUtilsCtrler* ui = UIUtilsCtrler::I(); ui && !show->SetNote(note)) ui->CreatTip(note);
  }
}

}  // namespace rift
