/*
 * Loads scenes and templates from a small content folder, both at once and spread over frames, and
 * checks what was built. Two registered components and a resource kind that counts its decodes
 * give that content fields, events and references to fill. The resource root and the log listeners
 * are shared by the whole process, so the test class swaps them in before a test and restores them
 * after it. A requested scene becomes active in a later Runtime frame, so the tests step frames
 * between asking and looking. The static counters outlive a test, so a test that reads one sets it
 * to zero first.
 */
#include <gtest/gtest.h>

#include "fixtures/test_paths.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/scene/content_check.h"
#include "engine/scene/event_call.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"

namespace rift {
namespace {

// A resource kind that counts its decodes, to see what an asynchronous load read ahead.
struct Counted : Resource {
  static inline int decodes = 0;
};
// The lambda runs while statics are initialised, so the loader is known before any test starts.
// The bool exists only to make that happen.
const bool countedRegistered [[maybe_unused]] = [] {
  Resources::RegisterLoader({
      .type = typeid(Counted),
      .extensions = {".cnt"},
      .decode = [](const std::string&) -> std::shared_ptr<void> { return std::make_shared<int>(++Counted::decodes); },
      .finish = [](std::shared_ptr<void>, const std::string&) -> std::shared_ptr<Resource> {
        // The decoded count is dropped and a fresh object made, so two equal Counted pointers mean
        // one shared load, not two loads that look alike.
        return std::make_shared<Counted>();
      },
  });
  return true;
}();

struct Marker : Component {
  static void Register(Type<Marker>& type) { type.Event("Ping", &Marker::Ping); }
  // Adds the argument rather than counting calls, so a total of 4 may come from a single call with
  // 4. This shows that the event's argument arrives too.
  void Ping(int n) { pings += n; }
  void OnDestroy() override { ++destroyed; }
  int pings = 0;
  // Shared by all Markers, since a destroyed one can no longer be asked.
  static inline int destroyed = 0;
};
RIFT_REGISTER(Marker, Component);

// One field of each sort the content can fill: number, text, reference to an object, reference to
// a component, event call, template and resource. The registered names are the keys the YAML uses,
// so renaming one breaks the content files and the expected error texts.
struct Holder : Component {
  static void Register(Type<Holder>& type) {
    type.Field("speed", &Holder::speed)
        .Field("label", &Holder::label)
        .Field("bar", &Holder::bar)
        .Field("tip", &Holder::tip)
        .Field("onClick", &Holder::onClick)
        .Field("spawn", &Holder::spawn)
        .Field("icon", &Holder::icon);
  }
  float speed = 0;
  std::string label;
  Ref<Object> bar;
  Ref<Marker> tip;
  EventCall onClick;
  std::shared_ptr<Template> spawn;
  std::shared_ptr<Counted> icon;
};
RIFT_REGISTER(Holder, Component);

// Points the resources at the fixture content and keeps the error and warning lines of the log.
class Content : public ::testing::Test {
 protected:
  // The old root has to be read before it is replaced, or TearDown would have nothing to go back
  // to.
  void SetUp() override {
    previousRoot_ = Resources::Root();
    Resources::SetRoot(std::string(rift::testing::kSourceAssets) + "/../tests/fixtures/content");
    // The listener holds a bare this, so it must be removed before the test object dies.
    listener_ = Log::AddListener([this](LogLevel level, std::string_view line) {
      if (level != LogLevel::Info) problems.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::RemoveListener(listener_);
    Resources::SetRoot(previousRoot_);
  }
  // Finds the text anywhere in any kept line, and is false when nothing was logged.
  bool Logged(std::string_view part) const {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  // Each test gets its own Runtime. The list of problems is destroyed before it, which does no
  // harm because TearDown has already removed the listener that writes to that list.
  Runtime rt;
  std::vector<std::string> problems;

 private:
  std::string previousRoot_;
  int listener_ = 0;
};

TEST_F(Content, SceneWithNestedTemplateResolvesRefsToTheCopy) {
  SceneManager::LoadScene("Arena");
  EXPECT_EQ(SceneManager::activeSceneName(), "");  // the switch waits for the next frame
  rt.Frame(0.016);
  ASSERT_EQ(SceneManager::activeSceneName(), "Arena");
  // The part after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();

  Object* canvas = rt.activeScene().Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  auto* holder = canvas->GetComponent<Holder>();
  Object* tip = canvas->Find("Tip");
  ASSERT_NE(tip, nullptr);
  // References must lead to the objects of this scene, so they are compared by address with what a
  // search by name finds.
  EXPECT_EQ(holder->bar.get(), canvas->Find("Bar"));
  EXPECT_FALSE(canvas->Find("Bar")->activeSelf());
  EXPECT_EQ(canvas->Find("Bar")->localPosition, glm::vec3(0, -300, 0));
  EXPECT_EQ(holder->tip.get(), tip->Find("Text")->GetComponent<Marker>());
  ASSERT_NE(holder->spawn, nullptr);
  EXPECT_EQ(holder->spawn->path(), "Prefabs/Derived");

  // The instance keeps its template's values but the override, and its own refs point into this copy.
  auto* inner = tip->GetComponent<Holder>();
  // Still one component: the override was merged into the Holder that came from the template, not
  // added as a second one.
  EXPECT_EQ(tip->components().size(), 1u);
  EXPECT_EQ(inner->speed, 9);
  EXPECT_EQ(tip->localPosition, glm::vec3(5, 5, 0));
  EXPECT_EQ(inner->bar.get(), tip->Find("Text"));
  auto tipBox = Resources::Load<Template>("Prefabs/UI/TipBox");
  EXPECT_EQ(tipBox->GetComponent<Holder>()->speed, 2);  // the template itself is untouched
  // The call's target was resolved inside the copy: its Marker gets the 4 while the template's
  // Marker stays at 0.
  EXPECT_TRUE(inner->onClick.Invoke());
  EXPECT_EQ(tip->Find("Text")->GetComponent<Marker>()->pings, 4);
  EXPECT_EQ(tipBox->root->Find("Text")->GetComponent<Marker>()->pings, 0);
}

TEST_F(Content, ExtendsCopiesTheBaseAndOverrides) {
  auto derived = Resources::Load<Template>("Prefabs/Derived");
  ASSERT_NE(derived, nullptr);
  EXPECT_TRUE(problems.empty()) << problems.front();
  Object& root = *derived->root;
  EXPECT_EQ(root.name(), "Derived");
  EXPECT_TRUE(root.isTemplate());
  // One Holder, not two: the derived values went into the inherited component. Speed becomes 5
  // here while the base keeps its 1.
  ASSERT_EQ(root.components().size(), 1u);
  EXPECT_EQ(derived->GetComponent<Holder>()->speed, 5);
  EXPECT_EQ(derived->GetComponent<Holder>()->label, "base");  // not overridden, so inherited
  ASSERT_EQ(root.children().size(), 2u);
  EXPECT_EQ(root.Find("Text")->localPosition, glm::vec3(1, 2, 3));
  EXPECT_NE(root.Find("Text")->GetComponent<Marker>(), nullptr);
  EXPECT_NE(root.Find("Extra"), nullptr);
  EXPECT_TRUE(root.Find("Text")->isTemplate());
  EXPECT_EQ(Resources::Load<Template>("Prefabs/Base")->GetComponent<Holder>()->speed, 1);

  // A copy wakes; the template never does.
  Object* copy = derived->Instantiate();
  EXPECT_FALSE(copy->isTemplate());
  EXPECT_TRUE(copy->Find("Text")->activeInHierarchy());
}

TEST_F(Content, MistakesCarryFileAndLine) {
  // Broken.yaml holds one mistake of each kind and Garbled.yaml is not YAML; the check gathers them all, in order.
  std::vector<ContentError> errors = CheckContent();
  const std::vector<ContentError> expected = {
      {"Prefabs/Broken.yaml", 4, "Holder 没有字段 sped"},
      {"Prefabs/Broken.yaml", 5, "无法读取的值"},
      {"Prefabs/Broken.yaml", 6, "Holder 的字段 type 只能写在 Holder: {type: ...} 里"},
      {"Prefabs/Broken.yaml", 7, "未知的类 Nonexistent"},
      {"Prefabs/Broken.yaml", 11, "找不到资源 Prefabs/Missing"},
      {"Prefabs/Broken.yaml", 13, "模板引用了自己：Prefabs/Broken"},
      {"Prefabs/Broken.yaml", 9, "找不到对象 Nope/Path"},
      {"Prefabs/Broken.yaml", 10, "Broken 上没有事件 Pnig"},
      {"Prefabs/Garbled.yaml", 3, "end of sequence flow not found"},
  };
  // Must stop the test on a mismatch, as the loop below indexes both lists by the same count.
  ASSERT_EQ(errors.size(), expected.size()) << (errors.empty() ? "" : errors.back().ToString());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(errors[i].ToString(), expected[i].ToString());
}

TEST_F(Content, AsyncSceneLoadGrowsAndHoldsUntilAllowed) {
  Object* keeper = rt.CreateObject("Keeper");
  keeper->AddComponent<Marker>();
  rt.DontDestroyOnLoad(keeper);
  rt.CreateObject("Old")->AddComponent<Marker>();
  // Set to zero after the objects are made and before the load, so only what this scene switch
  // destroys is counted.
  Marker::destroyed = 0;

  auto op = SceneManager::LoadSceneAsync("Arena");
  // Has to be cleared before the first frame, or the load might finish and switch scenes by
  // itself.
  op->allowSceneActivation = false;
  std::vector<float> seen{op->progress()};
  for (int frame = 0; frame < 40; ++frame) {
    rt.Frame(0.016);
    seen.push_back(op->progress());
  }
  // Progress may stand still but not fall. At least one value strictly between 0 and 0.9 shows
  // that the work was spread over frames, and 0.9 is where it waits for permission.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 0.9f; }));
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::activeSceneName(), "");
  EXPECT_EQ(Marker::destroyed, 0);

  op->allowSceneActivation = true;
  // Everything is already loaded, so a single frame is enough to switch.
  rt.Frame(0.016);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1);
  EXPECT_EQ(SceneManager::activeSceneName(), "Arena");
  EXPECT_EQ(Marker::destroyed, 1);  // the old scene's object went, the kept one stayed
  EXPECT_NE(rt.persistentScene().Find("Keeper"), nullptr);
  EXPECT_NE(rt.activeScene().Find("Canvas/Tip/Text"), nullptr);
}

TEST_F(Content, AsyncTemplateLoadReadsWhatItNamesFirst) {
  Counted::decodes = 0;
  auto op = Resources::LoadAsync<Template>("Prefabs/UI/TipBox");
  float last = op->progress();
  int frames = 0;
  // The limit of 20 frames makes a load that never ends fail the test instead of hanging it.
  while (!op->isDone() && frames < 20) {
    rt.Frame(0.016);
    EXPECT_GE(op->progress(), last);
    last = op->progress();
    ++frames;
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_GT(frames, 1);  // spread over frames, not done in one
  auto loaded = std::dynamic_pointer_cast<Template>(op->result);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(Counted::decodes, 1);  // the picture was read ahead, and the build found it in the cache
  EXPECT_EQ(loaded->GetComponent<Holder>()->icon, Resources::Load<Counted>("Art/badge"));
  // Still 1: the load in the line above was answered from the cache.
  EXPECT_EQ(Counted::decodes, 1);
  EXPECT_EQ(Resources::LoadAsync<Template>("Prefabs/UI/TipBox")->result, loaded);  // cached: done at once
}

TEST_F(Content, MissingSceneOrTemplateLogsAndLoadsNothing) {
  rt.CreateObject("Old");
  SceneManager::LoadScene("Nowhere");
  rt.Frame(0.016);
  EXPECT_NE(rt.activeScene().Find("Old"), nullptr);
  EXPECT_TRUE(Logged("Nowhere"));

  // A missing scene fails at the call itself, with no frame needed, and the frame after it must
  // leave the old scene in place.
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  rt.Frame(0.016);
  EXPECT_NE(rt.activeScene().Find("Old"), nullptr);

  // Drops the lines about the scene, so what is found below comes from the template loads.
  problems.clear();
  EXPECT_EQ(Resources::Load<Template>("Prefabs/Nothing"), nullptr);
  auto async = Resources::LoadAsync<Template>("Prefabs/Nothing");
  EXPECT_TRUE(async->isDone());
  EXPECT_EQ(async->result, nullptr);
  EXPECT_TRUE(Logged("Prefabs/Nothing"));
}

TEST_F(Content, ListsFoldersAndNamesTheStartScene) {
  // Only the folder itself is listed: Prefabs/UI/TipBox is absent. Garbled is present although it
  // cannot be parsed, so a listing does not depend on the content being valid.
  EXPECT_EQ(Resources::List("Prefabs", typeid(Template)),
            (std::vector<std::string>{"Prefabs/Base", "Prefabs/Broken", "Prefabs/Derived", "Prefabs/Garbled"}));
  EXPECT_EQ(SceneManager::List(), std::vector<std::string>{"Arena"});
  EXPECT_EQ(SceneManager::StartSceneName(), "Arena");
}

}  // namespace
}  // namespace rift
