/*
 * Pins down how the attribute record clamps hp and qi, through its setters and when read from
 * JSON, and how it trades stats with a live fighter. SetFighter writes the record to the fighter;
 * RecordFighter copies back.
 */
#include "fighter/fighter_attribute.h"

#include <gtest/gtest.h>

#include "fighter_fixture.h"

namespace rift {
namespace {

TEST(FighterAttribute, PropertiesKeepHpAndQiInRange) {
  FighterAttribute a;
  a.ResetAdv();
  a.SetHp(6000);
  EXPECT_EQ(a.hp(), 5000);
  a.SetHp(-10);
  EXPECT_EQ(a.hp(), 0);
  a.SetHp(4500);
  a.SetHpMax(4000);
  EXPECT_EQ(a.hp(), 4000);
  // Raising the maximum does not give back the hp that lowering it took away.
  a.SetHpMax(5000);
  EXPECT_EQ(a.hp(), 4000);
  a.SetQi(450);
  EXPECT_EQ(a.qi(), 400);
  // Saved with its fields and then the properties; reading applies the clamps after the fields.
  std::string text = WriteJsonText(a, JsonWriter::Full);
  Json j = ParseJsonText(text);
  EXPECT_EQ(j["_hp"], 4000);
  EXPECT_EQ(j["hp"], 4000);
  j["_hp"] = 9000;
  j["hp"] = 9000;
  FighterAttribute back;
  ReadJsonText(j.dump(), back, JsonWriter::Full);
  EXPECT_EQ(back.hp(), 5000);
  EXPECT_EQ(back.hpMax(), 5000);
}

TEST(FighterAttribute, PutsItsStatsOnAFighterAndReadsHpAndQiBack) {
  test::Arena arena;
  FighterMain* f = arena.AddFighter("P1", 0);
  FighterAttribute a;
  a.ResetAdv();
  a.SetQi(120);
  a.critRate = 0.3f;
  a.SetFighter(*f);
  EXPECT_EQ(f->hp(), 5000);
  EXPECT_EQ(f->hpMax(), 5000);
  EXPECT_EQ(f->power, 50);
  EXPECT_FLOAT_EQ(f->qi(), 120);
  EXPECT_FLOAT_EQ(f->critRate(), 0.3f);
  f->SetHpMax(15000);
  f->SetHp(7000);
  a.RecordFighter(*f);  // hp is held to the record's own maximum
  EXPECT_EQ(a.hp(), 5000);
  // With true the maximum is taken over as well, yet hp stays at 5000 although the fighter has
  // 7000: the record's earlier maximum still bounds it during this call.
  a.RecordFighter(*f, true);
  EXPECT_EQ(a.hpMax(), 15000);
  EXPECT_EQ(a.hp(), 5000);
}

}  // namespace
}  // namespace rift
