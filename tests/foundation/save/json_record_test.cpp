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
  EXPECT_FALSE(Json::parse(WriteJsonText(signIn, JsonWriter::Full)).contains("todayDate"));
}

TEST(JsonRecord, ConfigurationDocumentShape) {
  GameConfig config;
  config.fightShakeValue = 0;
  Json j = Json::parse(WriteJsonText(config, JsonWriter::Full));
  EXPECT_EQ(j.begin().key(), "copper");
  EXPECT_EQ((--j.end()).key(), "isDisplayShake");
  EXPECT_EQ(j["isDisplayShake"], false);
  EXPECT_EQ(j["_p1Keys"][0], 119);
  EXPECT_EQ(j["_p2Keys"][0], 273);
  EXPECT_EQ(j["JoyScale"], (Json{{"x", 1.0}, {"y", 1.0}}));
  EXPECT_FALSE(j.contains("exchangeDataGroup"));
  EXPECT_FALSE(j.contains("MusicValue"));
  // Floats are written at their shortest, not as the nearest double.
  config.fightShakeValue = 0.1f;
  EXPECT_NE(WriteJsonText(config, JsonWriter::Full).find("\"fightShakeValue\": 0.1,"), std::string::npos);
}

TEST(JsonRecord, ReadingKeepsDefaultsAndIgnoresStrangers) {
  GameConfig config;
  ReadJsonText(R"({"coin": 7, "unknown": [1], "isDisplayShake": false, "JoyPos": {"x": 2, "z": 9},
                   "signInData": {"signInCount": 3}})",
               config, JsonWriter::Full);
  EXPECT_EQ(config.coin, 7);
  EXPECT_EQ(config.Name, "Player");
  EXPECT_TRUE(config.isDisplayShake());
  EXPECT_EQ(config.JoyPos, glm::vec2(2, 0));
  EXPECT_EQ(config.signInData.signInCount, 3);
}

TEST(JsonRecord, WrongTypesFail) {
  for (const char* text :
       {R"({"coin": "500"})", R"({"coin": 1.5})", R"({"coin": 99999999999})", R"({"isFirstLaunch": 1})",
        R"({"_p1Keys": {"a": 1}})", R"({"JoyPos": [1, 2]})", R"([1, 2])", R"({"coin": 5)"}) {
    GameConfig config;
    EXPECT_THROW(ReadJsonText(text, config, JsonWriter::Full), JsonError) << text;
  }
  GameConfig config;
  ReadJsonText(R"({"coin": 3.0})", config, JsonWriter::Full);
  EXPECT_EQ(config.coin, 3);
}

}  // namespace
}  // namespace rift
