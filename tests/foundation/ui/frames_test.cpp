/*
 * Checks the small frames that show a role, a portrait, an item or an animated fighter. The tests
 * build the widgets in code and wire their public fields by hand, with Label, Picture and Stack as
 * helpers. The ItemSlot fixture adds a hub with bare box templates, so a click on a slot can be
 * judged by the boxes that appear under the hub. The preview tests feed a fighter's data to
 * ShowFighterAnimation, run frames, and compare the picture's screen rectangle with that of the
 * view it has to fit.
 */
#include <gtest/gtest.h>

#include <utility>

#include "fixtures/test_paths.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/puppet/puppet_cache.h"
#include "engine/puppet/puppet_sprite.h"
#include "engine/scene/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/render/texture.h"
#include "engine/ui/core/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/roles/base_role_data.h"
#include "foundation/ui/description_adv_item_box.h"
#include "foundation/ui/description_item_box.h"
#include "foundation/ui/frames/item_frame_ui.h"
#include "foundation/ui/frames/portrait_ui_ctrler.h"
#include "foundation/ui/frames/role_frame_ui.h"
#include "foundation/ui/frames/show_fighter_animation.h"
#include "foundation/ui/ui_utils_ctrler.h"
#include "progression/items/item.h"
#include "progression/items/item_database.h"

namespace rift {
namespace {

Text* Label(Runtime& rt, Object* parent, const char* name) {
  Object* o = rt.CreateObject(name, parent);
  o->AddComponent<RectTransform>();
  return o->AddComponent<Text>();
}

TEST(Frames, RoleSlotShowsTheSuperBadgeOnlyForSuperFighters) {
  Runtime rt;
  Object* slot = rt.CreateObject("Slot");
  // The slot stays inactive until its badge and label are wired, so whatever runs on activation
  // finds them set.
  slot->SetActive(false);
  slot->AddComponent<RectTransform>();
  auto* frame = slot->AddComponent<RoleFrameUI>();
  Object* badgeObject = rt.CreateObject("Super", slot);
  badgeObject->AddComponent<RectTransform>();
  frame->superImage = badgeObject->AddComponent<Image>();
  frame->nameText = Label(rt, slot, "Name");
  slot->SetActive(true);

  auto* hero = rt.CreateObject("Hero")->AddComponent<FighterData>();
  hero->Name = {"岚刃"};
  hero->isSuper = true;
  auto* helper = rt.CreateObject("Helper")->AddComponent<AssisterData>();
  helper->Name = {"铁鬃"};

  frame->SetData(hero);
  EXPECT_TRUE(badgeObject->activeSelf());
  EXPECT_EQ(frame->nameText->text, "岚刃");
  // The same slot goes from a super fighter to a helper, so a badge left over from the previous
  // role would be caught.
  frame->SetData(helper);
  EXPECT_FALSE(badgeObject->activeSelf());
  frame->SetData(nullptr);
  EXPECT_EQ(frame->nameText->text, "");
  EXPECT_FALSE(badgeObject->activeSelf());
}

TEST(Frames, SecondSidePortraitFlipsOncePerInitialAndBracketsItsAffix) {
  Runtime rt;
  Object* panel = rt.CreateObject("Portrait");
  panel->AddComponent<RectTransform>();
  auto* portrait = panel->AddComponent<PortraitUICtrler>();
  Object* block = rt.CreateObject("NameBlock", panel);
  portrait->nameTrans = block->AddComponent<RectTransform>();
  // Initial negates x and leaves y alone, so 300 becomes -300 and a second call brings it back. It
  // must therefore run once for each portrait laid out.
  portrait->nameTrans->anchoredPosition = {300, -200};
  portrait->nameText = Label(rt, block, "Name");
  portrait->nameText1 = Label(rt, block, "Affix");
  portrait->nameText1->rectTransform()->anchoredPosition = {120, 0};
  // The id decides whether Initial mirrors the portrait, so it is set before the first call.
  portrait->id = "P2";

  portrait->Initial();
  EXPECT_EQ(portrait->nameTrans->anchoredPosition, glm::vec2(-300, -200));
  EXPECT_EQ(portrait->nameText1->rectTransform()->anchoredPosition.x, -120);
  portrait->Initial();
  EXPECT_EQ(portrait->nameTrans->anchoredPosition, glm::vec2(300, -200));

  // An empty affix must leave the label empty, not show a bare pair of brackets.
  portrait->RenderPort(nullptr, false, "岚刃", "");
  EXPECT_EQ(portrait->nameText1->text, "");
  portrait->RenderPort(nullptr, false, "岚刃", "流樱剑客");
  EXPECT_EQ(portrait->nameText1->text, "﹃流樱剑客﹄");
}

Image* Picture(Runtime& rt, Object* parent, const char* name) {
  Object* o = rt.CreateObject(name, parent);
  o->AddComponent<RectTransform>();
  return o->AddComponent<Image>();
}

// Area and index keep their defaults; the slot tests need only a name, a count and a quality.
std::shared_ptr<Item> Stack(const char* name, int stack, int quality = 0) {
  auto item = std::make_shared<Item>();
  item->name = name;
  item->stack = stack;
  item->quality = quality;
  return item;
}

// A slot under a hub whose item boxes are bare templates, so that opened boxes can be counted.
class ItemSlot : public ::testing::Test {
 protected:
  void SetUp() override {
    Object* root = rt.CreateObject("UIRoot");
    root->AddComponent<RectTransform>();
    hub = root->AddComponent<UIUtilsCtrler>();
    hub->descriptionItemBox = BareBox<DescriptionItemBox>("DescriptionItemBox");
    hub->descriptionAdvItemBox = BareBox<DescriptionAdvItemBox>("DescriptionAdvItemBox");
    // The list is indexed by quality: 0 is white and 1 is green. The slot is never handed the
    // database; it only has to exist in the runtime.
    rt.CreateObject("Items")->AddComponent<ItemDatabase>()->qualityColors = {{1, 1, 1, 1}, {0.3f, 0.8f, 0.5f, 1}};

    Object* o = rt.CreateObject("Slot");
    // Inactive while its parts are attached, then switched on once all of them are in place.
    o->SetActive(false);
    // An unusual position, so that a box opened at the slot's place can be told from one left at
    // the origin.
    o->AddComponent<RectTransform>()->anchoredPosition = {40, -60};
    slot = o->AddComponent<ItemFrameUI>();
    slot->face = Picture(rt, o, "Face");
    slot->qualityImage = Picture(rt, o, "Frame");
    slot->numtext = Label(rt, o, "Count");
    slot->nameText = Label(rt, o, "Name");
    Object* b = rt.CreateObject("Button", o);
    b->AddComponent<RectTransform>();
    slot->button = b->AddComponent<Button>();
    o->SetActive(true);
  }
  template <typename Box>
  std::shared_ptr<Template> BareBox(const char* name) {
    auto box = std::make_shared<Template>();
    box->root = rt.CreateTemplate(name);
    auto* boxRect = box->root->AddComponent<RectTransform>();
    // The template has no prefab to fill its fields, so rectBox is wired here; the hub needs it to
    // place the box.
    box->root->AddComponent<Box>()->rectBox = boxRect;
    return box;
  }
  std::vector<DescriptionBox*> Boxes() const {
    std::vector<DescriptionBox*> boxes;
    // Both box types are found through their base DescriptionBox. The tests take the last entry as
    // the newest box.
    hub->object().GetComponentsInChildren(boxes, true);
    return boxes;
  }

  Runtime rt;
  UIUtilsCtrler* hub = nullptr;
  ItemFrameUI* slot = nullptr;
};

TEST_F(ItemSlot, ShowsCountNameAndQualityAndOpensOnlyForAStack) {
  struct Case {
    int stack;
    const char* count;
    bool opens;
  };
  // A single item shows no number, a larger stack shows its count, and an empty stack shows 0 and
  // does not open.
  for (Case c : {Case{1, "", true}, Case{12, "12", true}, Case{0, "0", false}}) {
    SCOPED_TRACE(c.stack);
    slot->SetItem(Stack("回春丹", c.stack, 1));
    EXPECT_EQ(slot->numtext->text, c.count);
    EXPECT_EQ(slot->nameText->text, "回春丹");
    EXPECT_EQ(slot->qualityImage->color, glm::vec4(0.3f, 0.8f, 0.5f, 1));
    // Boxes from earlier cases stay open, so each press is judged by the change in their number
    // and not by the total.
    const size_t before = Boxes().size();
    slot->button->Press();
    EXPECT_EQ(Boxes().size(), before + (c.opens ? 1 : 0));
  }
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back()->rectBox->anchoredPosition, glm::vec2(40, -60));
  // With its default type the slot opens the plain box; AdventureEquipment below switches it to
  // the adventure one.
  EXPECT_EQ(dynamic_cast<DescriptionAdvItemBox*>(Boxes().back()), nullptr);
  slot->type = ItemFrameUI::AdventureEquipment;
  slot->SetItem(Stack("回春丹", 2, 1));
  slot->OnClick();
  EXPECT_NE(dynamic_cast<DescriptionAdvItemBox*>(Boxes().back()), nullptr);

  // A quality past the catalogue's colours falls back to white instead of reading past the list.
  slot->SetItem(Stack("残卷", 3, 7));
  // Quality 7 lies outside the two colours set up by the fixture.
  EXPECT_EQ(slot->qualityImage->color, glm::vec4(1));
}

TEST_F(ItemSlot, AnEmptySlotShowsTheEmptyPictureAndOpensNothing) {
  // The pixel vector is a temporary that dies with this statement, so FromPixels must be done with
  // it when it returns.
  auto empty = Sprite::Whole(Texture::FromPixels(1, 1, std::vector<uint8_t>(4, 255).data(), false), 100);
  slot->nullSprite = empty;
  slot->type = ItemFrameUI::AdventureEquipment;
  // The slot is filled first, so the null item below has a name and a count to clear.
  slot->SetItem(Stack("回春丹", 2));
  EXPECT_FALSE(slot->face->enabled());  // items have no picture yet: no blank square either
  slot->SetItem(nullptr);
  EXPECT_EQ(slot->face->sprite, empty);
  EXPECT_TRUE(slot->face->enabled());
  EXPECT_EQ(slot->numtext->text, "");
  EXPECT_EQ(slot->nameText->text, "");
  // The handler is called directly, so the empty slot has to refuse by itself, whatever state its
  // button is in.
  slot->OnClick();
  EXPECT_TRUE(Boxes().empty());
}

// A preview on `o` as the menus lay it out: the animator on a hidden body plays `clips`, an image shows its frames,
// and a clear placeholder stands in while there is none.
ShowFighterAnimation* AnimatedPreview(Runtime& rt, Object* o, const std::shared_ptr<const ClipLibrary>& clips) {
  // The body is a separate child: the animator and the sprite renderer work there, while the
  // player sees the Image beside it.
  Object* body = rt.CreateObject("Body", o);
  auto* animator = body->AddComponent<Animator>();
  animator->SetClips(clips);
  auto* preview = o->AddComponent<ShowFighterAnimation>();
  preview->animator = animator;
  preview->Spr = body->AddComponent<SpriteRenderer>();
  preview->image = Picture(rt, o, "Image");
  preview->nullSprite = Sprite::Whole(Texture::FromPixels(1, 1, std::vector<uint8_t>(4, 255).data(), false), 100);
  return preview;
}

TEST(Frames, ShowPreviewSwapsThePlaceholderAndFollowsTheFighter) {
  Runtime rt;
  // Each frame is a sprite name and its seconds. The fighter's clip shows pose_a for 0.1 s and
  // then pose_b for 0.1 s.
  const auto clips = ClipLibrary::Parse(R"(
Empty: {frames: [placeholder 1]}
idle: {frames: [placeholder 1], loop: loop}
胜利: {frames: [pose_a 0.1, pose_b 0.1], loop: loop}
)",
                                        "clips");
  Object* o = rt.CreateObject("Preview");
  o->AddComponent<RectTransform>();
  ShowFighterAnimation* preview = AnimatedPreview(rt, o, clips);
  Animator* animator = preview->animator.get();

  auto* hero = rt.CreateObject("Hero")->AddComponent<FighterData>();
  hero->HeadPos = {35, 210};
  hero->showTouchPos = -80;
  hero->object().localScale = {20, 20, 1};
  // This shared_ptr points at one clip but shares ownership of the whole library, so the clip
  // cannot outlive its storage.
  hero->ShowAnimation = std::shared_ptr<const AnimationClip>(clips, clips->Find("胜利"));
  preview->SetFighterData(hero);
  EXPECT_TRUE(preview->image->enabled());
  EXPECT_FLOAT_EQ(preview->image->object().localScale.x, 20);  // the body's scale
  // x comes from HeadPos and y from showTouchPos; the 210 in HeadPos plays no part here.
  EXPECT_EQ(preview->image->rectTransform()->anchoredPosition, glm::vec2(35, -80));
  // The state is still called idle: the fighter's clip is played in its place, not under its own
  // name.
  EXPECT_TRUE(animator->IsPlaying("idle"));
  // 0.15 s lies in the second frame of the clip, which runs from 0.1 to 0.2 s.
  rt.Frame(0.15);
  EXPECT_EQ(animator->currentFrame()->sprite, "pose_b");
  // The base states are untouched: the next clip again replaces the placeholder, not the last clip.
  EXPECT_EQ(clips->Find("idle")->frames.front().sprite, "placeholder");
  preview->SetAnimation(std::shared_ptr<const AnimationClip>(clips, clips->Find("Empty")));
  EXPECT_EQ(animator->currentFrame()->sprite, "placeholder");

  preview->SetFighterData(nullptr);
  EXPECT_FALSE(preview->image->enabled());
  rt.Frame(0.02);
  // With no fighter, both the hidden body and the picture go back to the placeholder, so no old
  // pose is left behind.
  EXPECT_EQ(preview->Spr->sprite, preview->nullSprite);
  EXPECT_EQ(preview->image->sprite, preview->nullSprite);
}

// A view of `size` in the middle of a screen of 1000 x 1000, and a preview's object inside it at `at`.
std::pair<RectTransform*, Object*> PreviewInView(Runtime& rt, glm::vec2 size, glm::vec2 at) {
  // A parent of fixed size keeps the rectangles compared later independent of any real window.
  Object* screen = rt.CreateObject("Screen");
  screen->AddComponent<RectTransform>()->sizeDelta = {1000, 1000};
  Object* view = rt.CreateObject("View", screen);
  auto* viewRect = view->AddComponent<RectTransform>();
  viewRect->sizeDelta = size;
  Object* preview = rt.CreateObject("Preview", view);
  preview->AddComponent<RectTransform>()->anchoredPosition = at;
  return {viewRect, preview};
}

// A long weapon must not be cut off by a narrow view: the widest frame seen is centred in the view and made smaller
// about the feet until it fits beside and above them; a frame that fits keeps the size its data asks for.
TEST(Frames, ShowPreviewKeepsTheFighterInsideANarrowView) {
  struct Case {
    const char* what;
    int width, height;
    glm::vec2 pivot;
    // The expected scale. The width may fill 92% of the view: 200 * 0.92 / 400 = 0.46. The height
    // may reach 96% of it, less the 50 below the feet: (384 - 50) / 600, about 0.557. The first
    // case needs 100 of 184 and 200 of 334, so it stays at 1.
    float fit;
  } cases[] = {
      {"a fighter that fits", 100, 200, {0.5f, 0}, 1},
      {"a blade held far behind", 400, 200, {0.8f, 0}, 200 * 0.92f / 400},
      {"a blade raised high", 100, 600, {0.5f, 0}, (400 * 0.96f - 50) / 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Runtime rt;
    // The feet stand 50 above the view's bottom, a little off its middle.
    auto [viewRect, o] = PreviewInView(rt, {200, 400}, {30, -150});
    auto* preview = o->AddComponent<ShowFighterAnimation>();
    // No animator is wired in this test; the sprite put on the body further down plays the part of
    // the current frame.
    preview->Spr = rt.CreateObject("Body", o)->AddComponent<SpriteRenderer>();
    preview->image = Picture(rt, o, "Image");
    preview->fitInto = viewRect;
    auto* hero = rt.CreateObject("Hero")->AddComponent<FighterData>();
    preview->SetFighterData(hero);
    std::vector<uint8_t> pixels(static_cast<size_t>(c.width) * c.height * 4, 255);
    preview->Spr->sprite = Sprite::Whole(Texture::FromPixels(c.width, c.height, pixels.data(), false), 100, c.pivot);
    rt.Frame(0.02);
    rt.Frame(0.02);
    const Rect shown = preview->image->rectTransform()->ScreenRect(), room = viewRect->ScreenRect();
    EXPECT_NEAR(preview->image->object().localScale.x, c.fit, 1e-3);
    // The object stands 30 off the middle and the blade's pivot is at 0.8, so the picture is
    // centred only if the preview corrects for both.
    EXPECT_NEAR(shown.center().x, room.center().x, 1e-2) << "centred in the view";
    EXPECT_GE(shown.x, room.x - 1e-2);
    EXPECT_LE(shown.x + shown.width, room.x + room.width + 1e-2);
    EXPECT_LE(shown.y + shown.height, room.y + room.height + 1e-2);
    // Shrinking is done about the feet, so the lower edge stays 50 above the view's bottom at any
    // scale.
    EXPECT_NEAR(shown.y, room.y + 50, 1e-2) << "the feet stay where they stand";
  }
}

// A drawn fighter's show animation is measured whole before it plays: the weapon it raises for a moment is inside
// the view from the first frame shown to the last, and the fighter keeps one size all through the pose.
TEST(Frames, ShowPreviewFitsTheWholePoseBeforeItPlays) {
  const std::string previousRoot = Resources::Root();
  // The root is global, so it is kept above and restored after the inner block, when the runtime
  // and the cache are already gone.
  Resources::SetRoot(rift::testing::kSourceAssets);
  {
    Runtime rt;
    puppet::PuppetCache cache{2};
    auto [viewRect, o] = PreviewInView(rt, {300, 320}, {0, -140});  // the feet 20 above the view's bottom
    // The raised weapon is seen only from 0.3 to 0.4 s of a pose one second long. A preview that
    // measured frames as they came would change size at that point.
    const auto clips = ClipLibrary::Parse(R"(
idle: {frames: [idle 1], loop: loop}
胜利: {frames: [idle 0.3, victory 0.1, idle 0.6], loop: hold}
)",
                                          "clips");
    ShowFighterAnimation* preview = AnimatedPreview(rt, o, clips);
    Animator* animator = preview->animator.get();
    // The painter sits on the same object as the sprite renderer that the preview reads.
    auto* painter = preview->Spr->object().AddComponent<PuppetSprite>();
    painter->look = "Puppets/lanren";
    painter->scale = 0.6f;
    painter->drawing = true;
    painter->cache = &cache;
    preview->fitInto = viewRect;
    auto* hero = rt.CreateObject("Hero")->AddComponent<FighterData>();
    hero->ShowAnimation = std::shared_ptr<const AnimationClip>(clips, clips->Find("胜利"));
    preview->SetFighterData(hero);

    rt.Frame(0.02);  // the painter starts and asks for the frames
    // The drawings must be ready before the loop, or it could spend its frames on the placeholder.
    ASSERT_TRUE(cache.Finish(20));
    float size = 0;
    bool raised = false;
    // 60 frames of 0.02 s make 1.2 s, enough for the whole pose and a little of its held end.
    for (int i = 0; i < 60; ++i) {
      rt.Frame(0.02);
      Image* picture = preview->image.get();
      // The placeholder is no fighter, so its size must not become the reference.
      if (picture->sprite == preview->nullSprite) continue;
      // Records that the short victory frame was really met; without it the bounds below could
      // pass on idle frames alone.
      raised = raised || animator->currentFrame()->sprite == "victory";
      const Rect shown = picture->rectTransform()->ScreenRect(), room = viewRect->ScreenRect();
      // These are fractions of the picture: x and z bound the painted part sideways and w bounds
      // it above. Clear margins may stick out of the view, paint may not.
      const glm::vec4 painted = picture->sprite->visible;
      SCOPED_TRACE(animator->currentFrame()->sprite);
      EXPECT_LE(shown.y + painted.w * shown.height, room.y + room.height + 1e-2) << "inside the view's top";
      EXPECT_GE(shown.x + painted.x * shown.width, room.x - 1e-2);
      EXPECT_LE(shown.x + painted.z * shown.width, room.x + room.width + 1e-2);
      // The first picture shown sets the size that the later ones must keep; 0 means none has been
      // seen yet.
      if (size == 0) size = picture->object().localScale.x;
      EXPECT_NEAR(picture->object().localScale.x, size, 1e-3) << "one size through the pose";
    }
    EXPECT_TRUE(raised);
    // Also proves that at least one real picture was checked in the loop.
    EXPECT_GT(size, 0);
    EXPECT_LT(size, 1) << "the view is too small for the raised weapon at the size the data asks for";
  }
  Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace rift
