// The boss team relay in the real challenge fight scene: three members come in, two step out, the commander of
// the giants arrives, a fallen member hands over to the next, and the fight is won with the boss or lost with the
// last member, leaving the endless best as it was.
#include <gtest/gtest.h>

#include "control/input/fighter_control.h"
#include "engine/ui/graphics/text.h"
#include "foundation/config/game_config.h"
#include "match/duel_fixture.h"
#include "match/hud/fighter_ui_ctrler.h"
#include "match/relay_fighter_vo.h"
#include "match/ui/fight_settle_ui.h"
#include "match/waves/wave_ctrl.h"

namespace rift {
namespace {

// The fixture role stands in for the three members and for the boss.
struct BossRelay : test::Duel {
  TeamVO* side = nullptr;

  BossRelay() : Duel(33) {
    Object* entry = rt.CreateObject("Navy_Giant-B_Data", &catalogue->object());
    auto* data = entry->AddComponent<FighterData>();
    data->id = "Navy_Giant-B";
    data->prefabUrl = "Roles/Dummy/Dummy";
    catalogue->Fighter.emplace_back(entry);
    hub->config->NarutoAdvWaveMax = 0;
    SceneManager::LoadScene("FightChallenge");
    Frames(2);
    game = GameCtrl::I();
  }
  RelayFighterVO* relay() {
    side = game ? game->GetTeam("P1") : nullptr;
    return side ? side->relayFighter.get() : nullptr;
  }
  FighterMain* Boss() {
    TeamVO* team = game->GetTeam("P2");
    return team ? team->Leader() : nullptr;
  }
  static bool Controlled(FighterMain* f) { return f->GetFighterControl()->isAllowControl; }
  FightWaveSettleUI* Settle() { return Runtime::Get().FindObjectOfType<FightWaveSettleUI>(); }
};

TEST(BossRelay, ThreeMembersOpenTheFightOneStaysAndAFallenMemberHandsOverUntilTheLastLoses) {
  BossRelay c;
  ASSERT_TRUE(c.RunUntilState(FightRunData::kFighting, 10));
  RelayFighterVO* relay = c.relay();
  ASSERT_TRUE(relay);
  std::vector<FighterMain*> members = relay->aliveFighters();
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(relay->currentFighter.get(), members[0]);
  EXPECT_EQ(c.side->Leader(), members[0]);
  EXPECT_TRUE(BossRelay::Controlled(members[0]));
  EXPECT_FALSE(BossRelay::Controlled(members[1]));
  EXPECT_FALSE(BossRelay::Controlled(members[2]));

  // One boss a second after the start, played sharply by the computer at his own strength.
  ASSERT_TRUE(c.RunUntil([&] { return c.Boss() != nullptr; }, 1.5));
  FighterMain* boss = c.Boss();
  EXPECT_EQ(boss->hp(), boss->hpMax());
  EXPECT_EQ(boss->hpMax(), members[0]->hpMax());
  FighterControl* ai = boss->GetFighterControl();
  EXPECT_FALSE(ai->isPlayer);
  EXPECT_EQ(ai->AILevel(), 3);
  EXPECT_FLOAT_EQ(ai->delayTime, 0.6f);
  EXPECT_TRUE(ai->isAllowControl && ai->isDisablePowerSkill && ai->isDisableAssist);
  // The second side's panel shows him.
  FighterUICtrler* hud = FighterUICtrler::I();
  ASSERT_TRUE(hud);
  c.Frames(1);
  EXPECT_EQ(hud->GetOwner("P2"), boss);

  // The member on the field falls: the next one comes in at its place without a key.
  members[0]->SetPos(3, 0, -1);
  members[0]->AddHp(-members[0]->hpMax());
  ASSERT_TRUE(c.RunUntil([&] { return relay->currentFighter.get() == members[1]; }, 3));
  EXPECT_EQ(c.side->Leader(), members[1]);
  EXPECT_FLOAT_EQ(members[1]->x(), 3);
  EXPECT_TRUE(BossRelay::Controlled(members[1]));
  // The panel follows once the newcomer drops in.
  EXPECT_TRUE(c.RunUntil([&] { return hud->GetOwner("P1") == members[1]; }, 1));
  EXPECT_EQ(c.run().runState(), FightRunData::kFighting);
  ASSERT_TRUE(c.RunUntil([&] { return members[1]->IsIdle(); }, 5));
  EXPECT_TRUE(members[1]->IsAllowBehit());  // the boss can fight the newcomer

  members[1]->AddHp(-members[1]->hpMax());
  ASSERT_TRUE(c.RunUntil([&] { return relay->currentFighter.get() == members[2]; }, 3));
  ASSERT_TRUE(c.RunUntil([&] { return members[2]->IsIdle(); }, 5));
  EXPECT_TRUE(members[2]->IsAllowBehit());
  EXPECT_EQ(c.run().runState(), FightRunData::kFighting);

  // The last one's fall loses the relay: the boss's side is named, and the endless best is not touched.
  members[2]->AddHp(-members[2]->hpMax());
  ASSERT_TRUE(c.RunUntilState(FightRunData::kEnd, 1));
  ASSERT_TRUE(c.run().currentRoundWinnerTeam());
  EXPECT_EQ(c.run().currentRoundWinnerTeam()->Name, "P2");
  FightWaveSettleUI* settle = c.Settle();
  ASSERT_TRUE(settle);
  EXPECT_FALSE(settle->isWin);
  EXPECT_EQ(settle->waveText->text, "1波");
  EXPECT_EQ(c.hub->config->NarutoAdvWaveMax, 0);
}

TEST(BossRelay, TheBossFallingWinsTheRelayWithoutAnEndlessRecord) {
  BossRelay c;
  ASSERT_TRUE(c.RunUntilState(FightRunData::kFighting, 10));
  ASSERT_TRUE(c.RunUntil([&] { return c.Boss() != nullptr; }, 1.5));
  c.Boss()->AddHp(-c.Boss()->hpMax());
  ASSERT_TRUE(c.RunUntilState(FightRunData::kEnd, 2));
  ASSERT_TRUE(c.run().currentRoundWinnerTeam());
  EXPECT_EQ(c.run().currentRoundWinnerTeam()->Name, "P1");
  FightWaveSettleUI* settle = c.Settle();
  ASSERT_TRUE(settle);
  EXPECT_TRUE(settle->isWin);
  EXPECT_EQ(settle->waveText->text, "1波");
  EXPECT_EQ(c.hub->config->NarutoAdvWaveMax, 0);
}

}  // namespace
}  // namespace rift
