/*
 * Drives the gallery menus from real templates over a small invented catalogue: fighters, skill
 * and character assists, description boxes and keyboard control. The fixture loads the box
 * templates, creates the catalogue package and replaces the text tables. A test adds its own
 * fighters or assists, opens a menu, which fills its frames from the package, and then presses
 * buttons or keys and reads the widgets. The last test leaves the fixture aside and checks that
 * the shipped text table covers the shipped catalogue.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "fixtures/catalogue_table.h"
#include "fixtures/menu_screens.h"
#include "fixtures/test_paths.h"
#include "foundation/config/game_config.h"
#include "foundation/global_data.h"
#include "foundation/roles/fighter_package.h"
#include "foundation/ui/description_box.h"
#include "foundation/ui/frames/portrait_ui_ctrler.h"
#include "foundation/ui/frames/role_frame_ui.h"
#include "foundation/ui/frames/show_fighter_animation.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "foundation/ui/widgets/escape_layer.h"
#include "foundation/ui/widgets/utils_icon_button.h"
#include "frontend/gallery/assist_menu.h"
#include "frontend/gallery/collection_menu.h"
#include "frontend/gallery/roles_menu.h"

namespace rift {
namespace {

// A single white pixel is enough, because the tests compare which sprite is shown and not what it
// looks like.
std::shared_ptr<Sprite> Picture() {
  return Sprite::Whole(Texture::FromPixels(1, 1, std::vector<uint8_t>(4, 255).data(), false), 100);
}

// The real gallery templates over a made-up catalogue and text tables.
class Gallery : public testing::MenuScreens {
 protected:
  void SetUp() override {
    MenuScreens::SetUp();
    Object* uiRoot = rt.CreateObject("UIRoot");
    uiRoot->AddComponent<RectTransform>();
    ui = uiRoot->AddComponent<UIUtilsCtrler>();
    ui->descriptionBox = Resources::Load<Template>("Prefabs/UI/DescriptionBox");
    ui->descriptionSkillBox = Resources::Load<Template>("Prefabs/UI/DescriptionSkillBox");
    pack = rt.CreateObject("FighterPack");
    package = pack->AddComponent<FighterPackage>();
    Run(0.1f);  // the hub reads its (empty) save once the catalogue is there; the tables are set after it
    auto& texts = hub->config->fighterTextDataGroup.datas;
    texts.clear();
    // This is the one fighter with a text record, and only its fourth skill has a text. Several
    // tests rely on the gaps: skill 1 of "Blade" and all skills of other fighters have nothing to
    // describe.
    texts.push_back(
        {.id = "Blade", .skill4 = {.Name = "断天", .type = 2, .description = "一刀断天。"}, .story = "持刀的少年。"});
    // "Mend" has a description and other skill assists have none, so both outcomes can be shown.
    hub->config->assisterTextDataGroup.skillDatas = {{"Mend", "回复生命。"}};
    hub->config->assisterTextDataGroup.charDatas = {};
  }

  void Run(float seconds) {
    // Frames of 0.02 s; the small margin keeps rounding in the sum from adding a frame.
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) rt.Frame(0.02);
  }
  FighterData* Fighter(const std::string& id, bool isSuper = false, bool isDefaultUnlock = true,
                       FighterData::FighterLevel level = FighterData::FighterLevel::B) {
    // The data sits on a child object of the pack, and the package lists that object. Menus build
    // their frames on opening, so fighters that should appear have to be added before Open.
    auto* data = rt.CreateObject(id + "_Data", pack)->AddComponent<FighterData>();
    data->id = id;
    data->Name = {id};
    data->isSuper = isSuper;
    data->isDefaultUnlock = isDefaultUnlock;
    data->unlockTip = isDefaultUnlock ? "" : "在招募中获得";
    data->level = level;
    // Each fighter gets a sprite of its own, so a comparison shows whose icon a skill slot
    // displays.
    data->AoyiIcon = Picture();
    package->Fighter.push_back(&data->object());
    return data;
  }
  AssisterData* Assist(const std::string& id, float cd) {
    auto* data = rt.CreateObject(id + "_Data", pack)->AddComponent<AssisterData>();
    data->id = id;
    data->Name = {id};
    data->AssistCD = cd;
    package->AssSkill.push_back(&data->object());
    return data;
  }
  template <class Screen>
  Screen* Open(const char* path) {
    Object* made = Make(path);
    Run(0.6f);  // slid in
    return made->GetComponent<Screen>();
  }
  template <class T>
  int Count() const {
    return static_cast<int>(rt.FindObjectsOfType<T>().size());
  }

  UIUtilsCtrler* ui = nullptr;
  Object* pack = nullptr;
  FighterPackage* package = nullptr;
};

TEST_F(Gallery, FightersFillTheirTabsInRowsOfFiveAndSuperFormsOnlyTheirOwn) {
  // Six fighters are one more than a row holds, so the sixth has to start a second row.
  for (const char* id : {"Blade", "Fox", "Crow", "Rubber", "Petal", "Monk"}) Fighter(id);
  FighterData* form = Fighter("Petal_S", true);
  auto* menu = Open<RolesMenu>("Prefabs/UI/Menu/RolesMenu");

  ASSERT_EQ(menu->normalFrames.size(), 6u);
  ASSERT_EQ(menu->superFrames.size(), 1u);
  EXPECT_EQ(menu->superFrames[0]->data(), form);
  for (RoleFrameUI* slot : menu->normalFrames) EXPECT_NE(slot->data(), form);
  // Index 5 is row 1, column 0, hence (0, -120). Index 4 is the last column of the first row, and
  // 4 * 120 = 480.
  EXPECT_EQ(menu->normalFrames[5]->rectTransform()->anchoredPosition, glm::vec2(0, -120));
  EXPECT_EQ(menu->normalFrames[4]->rectTransform()->anchoredPosition, glm::vec2(480, 0));
  EXPECT_EQ(menu->normalFrames[5]->object().name(), "GalleryFrame5");
  EXPECT_EQ(menu->descriptionText->text, "持刀的少年。");  // the first fighter is shown

  menu->GetShiftUI("super")->Select();
  EXPECT_EQ(menu->currentShowType, "super");
  EXPECT_FALSE(menu->normalFramesTransform->object().activeSelf());
  EXPECT_TRUE(menu->superFramesTransform->object().activeSelf());
}

TEST_F(Gallery, ChoosingAFighterShowsItsRecruitStateLevelAndKeepsTheChosenView) {
  Fighter("Blade", false, true, FighterData::FighterLevel::S);
  FighterData* locked = Fighter("Fox", false, false, FighterData::FighterLevel::D);
  // Level 9 is not one of the named levels; the menu is expected to fall back to the picture at
  // index 2 and not read past the list.
  FighterData* oddLevel = Fighter("Crow", false, true, static_cast<FighterData::FighterLevel>(9));
  auto* menu = Open<RolesMenu>("Prefabs/UI/Menu/RolesMenu");
  EXPECT_EQ(menu->lockText->text, "—已招募—");
  EXPECT_EQ(menu->lockTipText->text, "本角色默认已招募");
  EXPECT_EQ(menu->levelImage->sprite, menu->levleSprites[4]);

  menu->ShiftShow();  // the still portrait, for every fighter chosen from now on
  menu->normalFrames[1]->button->Press();
  EXPECT_EQ(menu->lockText->text, "—未招募—");
  EXPECT_EQ(menu->lockText->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(menu->lockTipText->text, locked->unlockTip);
  EXPECT_EQ(menu->descriptionText->text, "");  // no text record
  EXPECT_EQ(menu->levelImage->sprite, menu->levleSprites[0]);
  EXPECT_FALSE(menu->isShowAN);
  // The two views exclude each other: when the portrait is on, the animation's image is off.
  EXPECT_TRUE(menu->portraitUI->face->enabled());
  EXPECT_FALSE(menu->showFighterAnimation->image->enabled());

  menu->SelectFighter(oddLevel);
  EXPECT_EQ(menu->levelImage->sprite, menu->levleSprites[2]);
  // Choosing another fighter must not bring the animation back, since the view was set for the
  // menu and not for one fighter.
  EXPECT_TRUE(menu->portraitUI->face->enabled());
}

// A mode's rules may run far longer than the box was drawn for: the box grows about its middle to hold them, up
// to its tallest, and past that the text shrinks rather than run out of the box.
TEST_F(Gallery, ADescriptionBoxGrowsForALongTextAndShrinksOneLongerStill) {
  struct Case {
    const char* what;
    int paragraphs;
    bool grows, atTallest;
  } cases[] = {
      {"a short text", 1, false, false}, {"a mode's rules", 5, true, false}, {"a wall of text", 60, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text;
    for (int i = 0; i < c.paragraphs; ++i) text += "商店会售卖各种各样的货物，每回合将会进行一次货物刷新。\n";
    DescriptionBox* box = ui->CreatDescriptionBox("冒险模式", text);
    ASSERT_NE(box, nullptr);
    RectTransform* frame = box->rectBox.get();
    RectTransform* area = box->contentText->rectTransform();
    // 460, 300 and 150 are the height of the box, the height of the text area and the title's y
    // before any growth. If the box became 560 tall, grown would be 100, the text area 400 and the
    // title would stand at 200: half the growth, because the box grows equally up and down.
    const float grown = frame->sizeDelta.y - 460;
    EXPECT_EQ(grown > 0, c.grows);
    EXPECT_FLOAT_EQ(area->sizeDelta.y - 300, grown) << "the text area grows with the box";
    EXPECT_FLOAT_EQ(box->titleText->rectTransform()->anchoredPosition.y - 150, grown / 2)
        << "the title rises with its top";
    EXPECT_EQ(frame->sizeDelta.y == box->tallestBox, c.atTallest);
    EXPECT_EQ(box->contentText->overflow == TextOverflow::Shrink, c.atTallest);
    if (!c.atTallest) {
      // Below the tallest size the text is not shrunk, so the area has to be at least as high as
      // the text needs at this width.
      EXPECT_GE(area->sizeDelta.y, box->contentText->PreferredHeightFor(area->sizeDelta.x));
    }
    // Each case removes its box, so the next one is measured on a newly made one.
    rt.Destroy(&box->object());
  }
}

TEST_F(Gallery, OnlyASkillWithATextOpensItsDescription) {
  Fighter("Blade");
  Fighter("Fox");
  auto* menu = Open<RolesMenu>("Prefabs/UI/Menu/RolesMenu");
  // The slots are counted from 0, so showSkills[3] is the fourth skill, the one with a text.
  ShowSkillUI* ultimate = menu->showSkills[3].get();
  ShowSkillUI* first = menu->showSkills[0].get();
  EXPECT_EQ(ultimate->SkillImage->sprite, ultimate->data->AoyiIcon);

  first->OnClick();  // the record has no text for skill 1
  menu->normalFrames[1]->button->Press();
  ultimate->OnClick();  // "Fox" has no record at all
  EXPECT_EQ(Count<DescriptionSkillBox>(), 0);

  // Back on "Blade" the same slot opens a box, which shows that the two earlier clicks failed for
  // lack of text and not because the slot was dead.
  menu->normalFrames[0]->button->Press();
  ultimate->OnClick();
  ASSERT_EQ(Count<DescriptionSkillBox>(), 1);
  auto* box = rt.FindObjectsOfType<DescriptionSkillBox>()[0];
  EXPECT_EQ(box->titleText->text, "断天");
  EXPECT_EQ(box->skillTypeText->text, "奥义技能");
}

TEST_F(Gallery, EscapeClosesTheTopWindowOnlyOnePerPress) {
  Fighter("Blade");
  auto* collection = Open<CollectionMenu>("Prefabs/UI/Menu/Collection");
  // Opens the gallery through the collection's own button, so that three windows end up stacked:
  // collection, gallery and skill description.
  collection->object().GetComponentInChildren<UtilsIconButton>()->GenerateObject();
  Run(0.6f);
  auto* menu = collection->object().GetComponentInChildren<RolesMenu>();
  ASSERT_TRUE(menu);
  menu->showSkills[3]->OnClick();
  Run(0.3f);

  Press(KeyCode::Escape);  // the skill's box
  EXPECT_TRUE(rt.FindObjectsOfType<DescriptionSkillBox>()[0]->isClosing());
  EXPECT_FALSE(menu->isExiting());
  // There is no wait before this press. The box is still closing, but it no longer takes the key,
  // so Escape goes to the gallery below it.
  Press(KeyCode::Escape);  // the gallery
  EXPECT_TRUE(menu->isExiting());
  EXPECT_FALSE(collection->isClosing());
  // Waits until the gallery has left and its object is gone, so the next Escape finds the
  // collection on top.
  Run(1.1f);
  EXPECT_EQ(Count<RolesMenu>(), 0);
  EXPECT_TRUE(EscapeLayer::AnyOpen());  // the collection window is still open: the main menu leaves Escape alone
  Press(KeyCode::Escape);
  Run(0.6f);
  EXPECT_EQ(Count<CollectionMenu>(), 0);
  EXPECT_FALSE(EscapeLayer::AnyOpen());
}

TEST_F(Gallery, ArrowKeysWalkTheGridAndScrollItIntoView) {
  for (int i = 0; i < 38; ++i) Fighter("F" + std::to_string(i));
  auto* menu = Open<RolesMenu>("Prefabs/UI/Menu/RolesMenu");
  RectTransform* grid = menu->normalFramesTransform.get();
  // 38 fighters in rows of five make seven full rows and one of three, so the grid is eight rows
  // of 120 high.
  EXPECT_EQ(grid->sizeDelta.y, 8 * 120);
  // Seven steps down go from index 0 to 35, and one to the right gives 36. Another step down would
  // be 41, beyond the last index 37, so the mark stays.
  for (int i = 0; i < 7; ++i) Press(KeyCode::S);
  Press(KeyCode::RightArrow);
  EXPECT_EQ(menu->marked(), menu->normalFrames[36]->data());
  EXPECT_GT(grid->anchoredPosition.y, 0);  // scrolled down to the last row
  Press(KeyCode::S);                       // past the end: stays
  Press(KeyCode::RightArrow);
  EXPECT_EQ(menu->marked(), menu->normalFrames[37]->data());
  // Seven steps up lead from 37 to 2. The eighth would leave the grid and changes nothing.
  for (int i = 0; i < 8; ++i) Press(KeyCode::W);
  EXPECT_EQ(menu->marked(), menu->normalFrames[2]->data());
  EXPECT_EQ(grid->anchoredPosition.y, 0);
}

TEST_F(Gallery, KeysSwitchTabsAndViewAndDescribeSkills) {
  Fighter("Blade");
  Fighter("Blade_S", true);
  auto* menu = Open<RolesMenu>("Prefabs/UI/Menu/RolesMenu");
  Press(KeyCode::E);
  EXPECT_EQ(menu->currentShowType, "super");
  Press(KeyCode::E);  // round again
  EXPECT_EQ(menu->currentShowType, "normal");
  // With two tabs, stepping back from the first also wraps round and lands on the second.
  Press(KeyCode::Q);
  EXPECT_EQ(menu->currentShowType, "super");
  Press(KeyCode::V);
  EXPECT_FALSE(menu->isShowAN);
  Press(KeyCode::Alpha1);  // no text for skill 1
  EXPECT_EQ(Count<DescriptionSkillBox>(), 0);
  Press(KeyCode::Alpha4);
  EXPECT_EQ(Count<DescriptionSkillBox>(), 1);
  Press(KeyCode::E);  // the box lies over the gallery and takes the keys
  EXPECT_EQ(menu->currentShowType, "super");
}

TEST_F(Gallery, SkillAssistsShowTheirCooldownAndAnEmptyListSelectsNothing) {
  Assist("Mend", 40);
  Assist("Gust", 12.5f);
  auto* skills = Open<AssistSkillMenu>("Prefabs/UI/Menu/AssistSkillMenu");
  EXPECT_EQ(skills->nameText->text, "Mend");
  EXPECT_EQ(skills->contextText->text, "回复生命。");
  // Whole seconds are written without decimals, while 12.5 below keeps its fraction.
  EXPECT_EQ(skills->CDText->text, "冷却时间: <color=#FFB700>40s</color>");
  // "Gust" has no text record, so the description is emptied and does not keep the one of "Mend".
  skills->frames[1]->button->Press();
  EXPECT_EQ(skills->contextText->text, "");
  EXPECT_EQ(skills->CDText->text, "冷却时间: <color=#FFB700>12.5s</color>");
  skills->SelectAssist(Fighter("Blade"));  // not an assist: ignored
  EXPECT_EQ(skills->nameText->text, "Gust");

  // Assist adds to the skill list alone, so the character menu opens on an empty list and has to
  // cope with no selection.
  auto* chars = Open<AssistCharMenu>("Prefabs/UI/Menu/AssistCharMenu");
  EXPECT_TRUE(chars->frames.empty());
  EXPECT_EQ(chars->roleFrameUI->data(), nullptr);
  EXPECT_EQ(chars->nameText->text, "");
}

// The fighter gallery as the game ships it: a fighter left out of the text table shows a page of empty skill
// slots and no story, so every fighter of the catalogue, super forms too, needs a full record.
TEST(GalleryTexts, EveryFighterOfTheCatalogueHasItsFourSkillsAndAStory) {
  Runtime rt;
  // Reads the built assets and not the fixtures, since the content itself is under test here.
  Resources::SetRoot(rift::testing::kBuildAssets);
  GameConfig config;
  config.LoadFighterTextDataGroup();
  const std::vector<rift::testing::CatalogueRole> fighters = rift::testing::CatalogueRoles({"Fighter"});
  // With an empty catalogue the loop would check nothing and the test would pass, so that is ruled
  // out first.
  ASSERT_FALSE(fighters.empty());
  for (const rift::testing::CatalogueRole& fighter : fighters) {
    SCOPED_TRACE(fighter.id);
    const FighterTextData* text = config.fighterTextDataGroup.GetData(fighter.id);
    if (!text) {
      // Records the failure and goes on, so one run names each fighter that has no record.
      ADD_FAILURE() << "no text record";
      continue;
    }
    EXPECT_FALSE(text->story.empty());
    constexpr int kSlotKind[] = {0, 0, 1, 2};  // two plain skills, the special move, the ultimate
    for (int slot = 1; slot <= 4; ++slot) {
      SCOPED_TRACE(slot);
      const SkillTextData* skill = text->GetTypeData(slot);
      // A missing skill ends the test here, because the checks after it read through the pointer.
      ASSERT_NE(skill, nullptr);
      EXPECT_FALSE(skill->Name.empty());
      EXPECT_FALSE(skill->description.empty());
      // Slots count from 1 and the table from 0: slot 4 reads kSlotKind[3], which is 2.
      EXPECT_EQ(skill->type, kSlotKind[slot - 1]);
    }
  }
}

}  // namespace
}  // namespace rift
