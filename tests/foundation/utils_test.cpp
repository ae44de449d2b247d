/*
 * Checks the helper functions for numbers, delimited text and lists, then the component pool and
 * the singleton base. The helpers are compared with worked results, edge cases included. The pool
 * and the singleton need a runtime and a small registered type of their own, and are followed
 * through a whole life of creating, returning and destroying.
 */
#include "foundation/utils.h"

#include <gtest/gtest.h>

#include "engine/core/type.h"
#include "foundation/base_pool.h"
#include "foundation/singleton.h"

namespace rift {
namespace {

TEST(Utils, NumberSteps) {
  struct Case {
    float got, want;
  };
  // Num_wake moves a value towards 0 by a step and stops there: 2 becomes 1.5, and 0.3 becomes 0.
  // Num_Attract moves its second argument towards the first without overshooting: 9.8 becomes 10,
  // not 10.3. Num_Range takes upper limit, lower limit and value.
  const Case cases[] = {
      {Utils::Num_wake(0.3f, 0.5f), 0},        {Utils::Num_wake(-0.3f, 0.5f), 0},
      {Utils::Num_wake(2, 0.5f), 1.5f},        {Utils::Num_Attract(10, 9.8f, 0.5f), 10},
      {Utils::Num_Attract(10, 5, 0.5f), 5.5f}, {Utils::Num_Attract(0, 5, 0.5f), 4.5f},
      {Utils::Num_Range(1, 0, 1.2f), 1},       {Utils::Num_Range(1, 0, -3), 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_FLOAT_EQ(cases[i].got, cases[i].want) << "case " << i;
  // Digits are counted from 0 at the units and the sign is ignored: in 4071, position 1 holds 7.
  // Positions beyond the number give 0.
  EXPECT_EQ(Utils::Num_GetDigit(-4071, 1), 7);
  EXPECT_EQ(Utils::Num_GetDigit(123, 7), 0);
  EXPECT_EQ(Utils::Num_GetDigit(9876543, 6), 9);
}

TEST(Utils, SplitParameterTexts) {
  using F = std::vector<float>;
  // The defaults set the length: missing fields are taken from them and surplus fields are
  // dropped.
  EXPECT_EQ(Utils::SplitParamsToFloat("1.5,2", ',', F{0, 0, 0}), (F{1.5f, 2, 0}));
  EXPECT_EQ(Utils::SplitParamsToFloat("2", ',', F{0, 0, 0}), (F{2, 0, 0}));
  EXPECT_EQ(Utils::SplitParamsToFloat("1,2,3,4", ',', F{0, 0, 0}), (F{1, 2, 3}));
  EXPECT_EQ(Utils::SplitParamsToFloat("", ',', F{0, 0, 0}), std::nullopt);
  // One unreadable or empty field rejects the whole numeric list, whereas plain text splitting
  // below keeps an empty field.
  EXPECT_EQ(Utils::SplitParamsToInt("1,x", ',', std::vector<int32_t>{0, 0}), std::nullopt);
  EXPECT_EQ(Utils::SplitParamsToInt("1,,3", ',', std::vector<int32_t>{0, 0, 0}), std::nullopt);
  EXPECT_EQ(Utils::SplitParams("a,,c", ',', std::nullopt), (std::vector<std::string>{"a", "", "c"}));
  EXPECT_EQ(Utils::SplitParams("a", ',', std::vector<std::string>{"x", "y"}), (std::vector<std::string>{"a", "y"}));
}

TEST(Utils, Lists) {
  using S = std::vector<std::string>;
  S abcd = {"a", "b", "c", "d"};
  EXPECT_EQ(Utils::SetListCycleSteps(abcd, 1), (S{"b", "c", "d", "a"}));
  EXPECT_EQ(Utils::SetListCycleSteps(abcd, -1), (S{"d", "a", "b", "c"}));
  // A list of one entry is the same after any number of steps.
  EXPECT_EQ(Utils::SetListCycleSteps(S{"a"}, 5), S{"a"});
  S three = {"a", "b", "c"};
  Utils::SetListCount(three, 5, std::string());
  EXPECT_EQ(three, (S{"a", "b", "c", "", ""}));
  Utils::SetListCount(three, -1, std::string());
  EXPECT_TRUE(three.empty());
  S list = {"a", "b", "c", "b"};
  // The first match goes to the front and the later "b" stays; a value that is not found changes
  // nothing.
  Utils::SetListElementToFrist(list, std::string("b"));
  EXPECT_EQ(list, (S{"b", "a", "c", "b"}));
  Utils::SetListElementToFrist(list, std::string("z"));
  EXPECT_EQ(list, (S{"b", "a", "c", "b"}));
  EXPECT_EQ(Utils::RandomVoice(std::vector<std::shared_ptr<int>>{}), nullptr);
}

struct PoolDot : Component {};
RIFT_REGISTER(PoolDot, Component);
struct DotPool : BasePool<PoolDot> {};
RIFT_REGISTER(DotPool, Component);

TEST(BasePool, KeepsAtMostMaxIdleCopies) {
  Runtime rt;
  auto prefab = rt.CreateTemplate("Dot");
  auto* dot = prefab->AddComponent<PoolDot>();
  auto* pool = rt.CreateObject("Pool")->AddComponent<DotPool>();
  pool->Initialize(dot, 5, 10);
  std::vector<PoolDot*> out;
  for (int i = 0; i < 12; ++i) out.push_back(pool->Get());
  EXPECT_EQ(pool->TotalCount(), 12);
  EXPECT_TRUE(out[0]->object().activeSelf());
  // All twelve copies could be out at once because the limit applies to idle ones. The first ten
  // returned are kept and the last two are dropped, so out[9] is on top of the stack.
  for (auto* d : out) pool->Release(d);
  EXPECT_EQ(pool->InActiveCount(), 10);
  EXPECT_EQ(pool->TotalCount(), 10);
  EXPECT_FALSE(out[0]->object().activeSelf());

  // Last in, first out; a second release of an idle copy changes nothing.
  PoolDot* again = pool->Get();
  EXPECT_EQ(again, out[9]);
  pool->Release(again);
  pool->Release(again);
  EXPECT_EQ(pool->InActiveCount(), 10);

  PoolDot* a = pool->Get();
  pool->Get();
  pool->Get();
  // Clear makes the pool forget the three borrowed copies too, but leaves them alive and active.
  pool->Clear();
  EXPECT_EQ(pool->TotalCount(), 0);
  EXPECT_TRUE(a->object().activeSelf());
}

struct MenuScreen : Singleton<MenuScreen> {};
RIFT_REGISTER(MenuScreen, Component);

TEST(Singleton, FindsTheCurrentInstanceAgainAfterItWent) {
  Runtime rt;
  EXPECT_EQ(MenuScreen::I(), nullptr);
  Object* first = rt.CreateObject("Menu");
  auto* menu = first->AddComponent<MenuScreen>();
  EXPECT_EQ(MenuScreen::I(), menu);
  rt.Destroy(first);
  rt.Frame(0.016);
  // Asking while no instance exists also shows that a null answer is not remembered: the next one
  // is still found.
  EXPECT_EQ(MenuScreen::I(), nullptr);
  auto* next = rt.CreateObject("Menu")->AddComponent<MenuScreen>();
  EXPECT_EQ(MenuScreen::I(), next);
}

}  // namespace
}  // namespace rift
