/*
 * Checks the JSON text of save records in both directions. The Full and Field writers pick
 * different members of the same record, and reading merges a text into an existing object instead
 * of building a new one. Members that can't be read come back as notes, while a text unusable as a
 * whole throws.
 */
#include "foundation/save/json_record.h"

#include <gtest/gtest.h>

#include "foundation/config/game_config.h"
#include "progression/records/achievement_data_group.h"
#include "progression/records/sign_in_data.h"

namespace rift {
namespace {

TEST(JsonRecord, WritersHonourTheMarkers) {
  Achievement a;
  a.id = "first";
  a.title = "初次";
  a.targetValue = 3;
  a._currentValue = 2;
  Json full = Json::parse(WriteJsonText(a, JsonWriter::Full));
  Json field = Json::parse(WriteJsonText(a, JsonWriter::Field));
  EXPECT_EQ(full.size(), 4u);  // only the progress goes into the save file
  EXPECT_FALSE(full.contains("title"));
  EXPECT_EQ(field["title"], "初次");

  SignInData signIn;
  signIn.todayDate = "2026-01-01";
  // The member was given a value above, so its absence comes from its marker and not from being
  // empty.
  EXPECT_FALSE(Json::parse(WriteJsonText(signIn, JsonWriter::Full)).contains("todayDate"));
}

TEST(JsonRecord, ConfigurationDocumentShape) {
  GameConfig config;
  config.fightShakeValue = 0;
  Json j = Json::parse(WriteJsonText(config, JsonWriter::Full));
  // Member order is part of the format. An object with sorted keys would put JoyScale before
  // copper, so Json has to keep the order of writing.
  EXPECT_EQ(j.begin().key(), "copper");
  EXPECT_EQ((--j.end()).key(), "isDisplayShake");
  // No such value was set: it is derived from the shake strength, and 0 gives false.
  EXPECT_EQ(j["isDisplayShake"], false);
  EXPECT_EQ(j["_p1Keys"][0], 119);
  EXPECT_EQ(j["_p2Keys"][0], 273);
  EXPECT_EQ(j["JoyScale"], (Json{{"x", 1.0}, {"y", 1.0}}));
  EXPECT_FALSE(j.contains("exchangeDataGroup"));
  EXPECT_FALSE(j.contains("MusicValue"));
  // Floats are written at their shortest, not as the nearest double.
  config.fightShakeValue = 0.1f;
  // Widened to a double, 0.1f would print as 0.10000000149011612. The comma in the searched text
  // keeps such a longer number from matching.
  EXPECT_NE(WriteJsonText(config, JsonWriter::Full).find("\"fightShakeValue\": 0.1,"), std::string::npos);
}

TEST(JsonRecord, ReadingKeepsDefaultsAndIgnoresStrangers) {
  GameConfig config;
  ReadJsonText(R"({"coin": 7, "unknown": [1], "isDisplayShake": false, "JoyPos": {"x": 2, "z": 9},
                   "signInData": {"signInCount": 3}})",
               config, JsonWriter::Full);
  EXPECT_EQ(config.coin, 7);
  EXPECT_EQ(config.Name, "Player");
  // The text says false, but a derived member is written and not read back, so the default shake
  // strength still decides.
  EXPECT_TRUE(config.isDisplayShake());
  EXPECT_EQ(config.JoyPos, glm::vec2(2, 0));
  EXPECT_EQ(config.signInData.signInCount, 3);
}

// A value that cannot be read costs that member alone: it keeps its default, the note names it, the rest is read.
TEST(JsonRecord, UnreadableMembersKeepTheirDefaultsAndAreNamed) {
  struct Case {
    const char* text;
    const char* field;
  };
  const Case cases[] = {
      {R"({"coin": "500", "AILevel": 4})", "coin"},
      {R"({"coin": 1.5, "AILevel": 4})", "coin"},
      {R"({"coin": 99999999999, "AILevel": 4})", "coin"},
      {R"({"isFirstLaunch": 1, "AILevel": 4})", "isFirstLaunch"},
      {R"({"_p1Keys": {"a": 1}, "AILevel": 4})", "_p1Keys"},
      {R"({"_p1Keys": [119, "w"], "AILevel": 4})", "_p1Keys"},
      {R"({"JoyPos": {"x": 5, "y": "up"}, "AILevel": 4})", "JoyPos"},
      {R"({"signInData": {"signInCount": "x", "lastSignInDate": "d"}, "AILevel": 4})", "signInData.signInCount"},
      {R"({"coin": -50, "AILevel": 4})", "coin"},
  };
  // AILevel follows the bad member in each row, so its 4 proves that reading went on. The coin
  // rows cover a wrong type, a fraction, a number too large for 32 bits and a negative amount.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GameConfig config;
    auto notes = ReadJsonText(c.text, config, JsonWriter::Full);
    ASSERT_EQ(notes.size(), 1u);
    // A member inside a nested record is named by its path, as in signInData.signInCount.
    EXPECT_EQ(notes[0].field, c.field);
    EXPECT_EQ(config.AILevel, 4);
    GameConfig fresh;
    EXPECT_EQ(config.coin, fresh.coin);
    EXPECT_EQ(config.isFirstLaunch, fresh.isFirstLaunch);
    EXPECT_EQ(config.p1Keys(), fresh.p1Keys());
    EXPECT_EQ(config.JoyPos, fresh.JoyPos);  // not half of it
    EXPECT_EQ(config.signInData.signInCount, fresh.signInData.signInCount);
  }
  GameConfig config;
  auto notes = ReadJsonText(R"({"signInData": {"signInCount": "x", "lastSignInDate": "d"}})", config, JsonWriter::Full);
  EXPECT_EQ(notes.size(), 1u);
  EXPECT_EQ(config.signInData.lastSignInDate, "d");

  // Only a text that is no JSON, or no object at all, fails as a whole, leaving the record as it was.
  for (const char* text : {R"([1, 2])", R"({"coin": 5)"}) {
    GameConfig whole;
    // A value other than the default, so that an untouched record can be told from one that was
    // reset.
    whole.coin = 9;
    EXPECT_THROW(ReadJsonText(text, whole, JsonWriter::Full), JsonError) << text;
    EXPECT_EQ(whole.coin, 9);
  }
  // A number written with a decimal point is accepted when it is whole, unlike the 1.5 above.
  ReadJsonText(R"({"coin": 3.0})", config, JsonWriter::Full);
  EXPECT_EQ(config.coin, 3);
}

}  // namespace
}  // namespace rift
