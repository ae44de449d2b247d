/*
 * Checks the two kinds of save file in a temporary folder: single records in the encrypted
 * container, and item, equipment or ability lists as plain JSON with type names. Saving goes
 * through a temporary file, so a failed or interrupted write leaves the previous file in place.
 * Loading returns nothing for a file it can't use and keeps the bytes under a .corrupt name. One
 * test forks a process and kills it during saving to check this against a real interruption.
 */
#include "foundation/save/save_utils.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "fixtures/save_folder.h"
#include "foundation/config/select_fighter_config.h"
#include "progression/abilities/ablity.h"
#include "progression/items/equipment.h"
#include "progression/items/item.h"

namespace rift {
namespace {

using testing::SaveFolder;

TEST(SaveContainer, RoundTripsAnyText) {
  for (std::string text :
       std::vector<std::string>{"{}", "", "{\"Name\":\"玩家一号\",\"coin\":500}", std::string(1000, 'x')})
    EXPECT_EQ(SaveUtils::DecryptData(SaveUtils::EncryptData(text)), text);
}

TEST(SaveContainer, LayoutIsTagLengthAndScrambledPayload) {
  // "GSAV", length 2 little-endian, then '{' and '}' scrambled: ten bytes, sixteen Base64 characters.
  std::string file = SaveUtils::EncryptData("{}");
  ASSERT_EQ(file.size(), 16u);
  // Ten Base64 characters carry 60 bits, which lie wholly within the 8 bytes of tag and length.
  // They are the longest prefix that does not depend on the scrambled payload.
  EXPECT_EQ(file.substr(0, 10), "R1NBVgIAAA");
  // Ten bytes are three groups of three and one byte over, hence two padding characters.
  EXPECT_EQ(file.substr(14), "==");
  EXPECT_TRUE(SaveUtils::IsEncryptedFormat(file));
  EXPECT_TRUE(SaveUtils::IsEncryptedFormat("  " + file + "\n"));
  EXPECT_EQ(SaveUtils::DecryptData(" " + file + "\r\n"), "{}");
  EXPECT_FALSE(SaveUtils::IsEncryptedFormat("{\"coin\":1}"));
}

TEST(SaveContainer, RejectsBadContainers) {
  std::string good = SaveUtils::EncryptData("{\"a\":1}");
  for (const char* bad : {"R1NBVjIAAAB4",      // length 50, one byte of payload
                          "R1NBVv////94eA==",  // negative length
                          "Tk9QRQIAAAB4eA==",  // another tag
                          "not base64 at all!"})
    EXPECT_THROW(SaveUtils::DecryptData(bad), SaveError) << bad;
  // The good container is 8 + 7 = 15 bytes, or 20 characters. Cutting 3 leaves 17, which is not a
  // whole number of Base64 groups.
  EXPECT_THROW(SaveUtils::DecryptData(good.substr(0, good.size() - 3)), SaveError);
  // This text is valid Base64; the format test turns it down for its tag.
  EXPECT_FALSE(SaveUtils::IsEncryptedFormat("Tk9QRQIAAAB4eA=="));
}

TEST(SaveContainer, PlainDocumentIsReadAndRewrittenInTheContainer) {
  SaveFolder folder;
  folder.Write("save.json", "{\"coin\":500}");
  EXPECT_EQ(SaveUtils::LoadJsonFile("save.json"), "{\"coin\":500}");
  EXPECT_TRUE(SaveUtils::IsEncryptedFormat(folder.Read("save.json")));
  EXPECT_FALSE(folder.Exists("save.json.bak"));
  // The first load replaced the plain file, so this one takes the container path and must return
  // the same text.
  EXPECT_EQ(SaveUtils::LoadJsonFile("save.json"), "{\"coin\":500}");
}

TEST(SaveContainer, UnusableFilesGiveNothingAndAreKept) {
  struct Case {
    const char* what;
    std::string bytes;
    bool kept;
  };
  std::string container = SaveUtils::EncryptData("{\"coin\": 12, \"Name\": \"x\"}");
  // The random bytes are given with an explicit length because they contain a zero, at which a
  // plain C string would end.
  const Case cases[] = {
      {"missing", "", false},
      {"truncated container", container.substr(0, container.size() / 2), true},
      {"random bytes", std::string("\x8f\x01\xfe\x7a\x00\x13 garbage", 15), true},
      {"container of a non-object", SaveUtils::EncryptData("[1,2]"), true},
      {"plain text", "hello", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveFolder folder;
    // Empty bytes stand for no file at all. The loader answers "" in that case too, so only the
    // .corrupt copy tells a missing file from a damaged one.
    if (!c.bytes.empty()) folder.Write("x.json", c.bytes);
    EXPECT_EQ(SaveUtils::LoadJsonFile("x.json"), "");
    EXPECT_EQ(folder.Exists("x.json.corrupt"), c.kept);
    if (c.kept) {
      EXPECT_EQ(folder.Read("x.json.corrupt"), c.bytes);
    }
  }
}

TEST(SaveContainer, SavedRecordReadsBack) {
  SaveFolder folder;
  SelectFighterConfig selection(3);
  selection.fighters = {"Naruto", "", "Random"};
  ASSERT_TRUE(SaveUtils::SaveJsonFile(&selection, "p1TeamFighterGroup.json", false));
  SelectFighterConfig back;
  ReadJsonText(SaveUtils::LoadJsonFile("p1TeamFighterGroup.json"), back, JsonWriter::Field);
  EXPECT_EQ(back.fighters, selection.fighters);
  EXPECT_EQ(back.charAssisters, selection.charAssisters);
  // The temporary file must be gone after a successful save, having taken the target's place.
  EXPECT_FALSE(folder.Exists("p1TeamFighterGroup.json.tmp"));
}

TEST(SaveContainer, FailedWriteKeepsTheOldFile) {
  SaveFolder folder;
  SelectFighterConfig selection(1);
  selection.fighters = {"Naruto"};
  ASSERT_TRUE(SaveUtils::SaveJsonFile(&selection, "sel.json", false));
  std::string before = folder.Read("sel.json");
  // A folder where the temporary file must go makes the write fail, whoever runs the test.
  std::filesystem::create_directory(folder.Path("sel.json.tmp"));
  // The counter is shared by the whole process, so only its growth counts, not its value.
  int errors = Log::ErrorCount();
  selection.fighters = {"Ichigo"};
  EXPECT_FALSE(SaveUtils::SaveJsonFile(&selection, "sel.json", false));
  EXPECT_GT(Log::ErrorCount(), errors);
  EXPECT_EQ(folder.Read("sel.json"), before);
}

// A process killed in the middle of saving never leaves a file that does not read.
TEST(SaveContainer, KilledWhileSavingLeavesEveryFileReadable) {
  SaveFolder folder;
  const char* files[] = {"a.json", "b.json", "c.json"};
  // The pipe lets the child report that all three files exist, so the parent does not kill it
  // before there is anything to check.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SelectFighterConfig selection(3);
    // The child never leaves this loop and so never returns into the test runner; only the kill
    // ends it.
    for (long i = 0;; ++i) {
      // Names and list length, from 200 to 249, change between rounds, so successive versions of a
      // file differ in size as well as content.
      selection.fighters.assign(200 + i % 50, "Fighter" + std::to_string(i));
      for (const char* f : files) SaveUtils::SaveJsonFile(&selection, f, false);
      if (i == 0) (void)!write(ready[1], "x", 1);  // every file exists once: now the kill may come at any moment
    }
  }
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  close(ready[1]);
  // Gives the child time for many more rounds, so that the kill lands at an arbitrary point of its
  // saving.
  usleep(150 * 1000);
  kill(child, SIGKILL);
  // Waiting for the child's end makes sure that nothing is still writing when the folder is read.
  waitpid(child, nullptr, 0);
  int checked = 0;
  for (auto& entry : std::filesystem::directory_iterator(SaveUtils::GetSaveRoute())) {
    std::string name = entry.path().filename().string();
    if (name.ends_with(".tmp")) continue;  // an unfinished write beside its target
    SCOPED_TRACE(name);
    std::string text = SaveUtils::LoadJsonFile(name);
    ASSERT_FALSE(text.empty());
    SelectFighterConfig back;
    EXPECT_NO_THROW(ReadJsonText(text, back, JsonWriter::Field));
    ++checked;
  }
  // Exactly the three targets: none was lost, and no file with another name was left beside them.
  EXPECT_EQ(checked, 3);
}

TEST(PlainListFile, WritesTypeNamesAndReadsTheClassesBack) {
  SaveFolder folder;
  auto kunai = std::make_shared<Equipment>();
  kunai->id = 100;
  kunai->name = "苦无";
  // The null keeps its place in the file, which is why the equipment is found at index 1 below. It
  // is dropped on loading, so there the equipment comes first and two items remain.
  std::vector<std::shared_ptr<Item>> bag = {nullptr, kunai, std::make_shared<Item>()};
  ASSERT_TRUE(SaveUtils::SaveListToJson(&bag, "Item", "Inventory.json"));
  Json j = Json::parse(folder.Read("Inventory.json"));
  EXPECT_EQ(JsonTypeName(j["$values"][1]["$type"].get<std::string>()), "Equipment");
  // The type name has to lead the object, ahead of the members it describes.
  EXPECT_EQ(j["$values"][1].begin().key(), "$type");

  auto items = SaveUtils::LoadItemsFromJson("Inventory.json");
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 2u);
  ASSERT_NE((*items)[0]->equipment(), nullptr);
  EXPECT_EQ((*items)[0]->name, "苦无");
  EXPECT_EQ((*items)[0]->stackMax, 1);
  // The same file read as equipment keeps only the equipment.
  EXPECT_EQ(SaveUtils::LoadEquipmentsFromJson("Inventory.json").size(), 1u);
}

TEST(PlainListFile, RefusesBareBaseObjectsAndKeepsTheOldFile) {
  SaveFolder folder;
  std::vector<std::shared_ptr<Item>> good = {std::make_shared<Equipment>()};
  ASSERT_TRUE(SaveUtils::SaveListToJson(&good, "Item", "Inventory.json"));
  std::string before = folder.Read("Inventory.json");
  // A list holding nothing but a base Item is refused, although the mixed bag in the test above
  // was saved with one in it.
  std::vector<std::shared_ptr<Item>> bare = {std::make_shared<Item>()};
  EXPECT_FALSE(SaveUtils::SaveListToJson(&bare, "Item", "Inventory.json"));
  // The element type is spelled out because it can't be deduced from nullptr.
  EXPECT_FALSE(SaveUtils::SaveListToJson<Item>(nullptr, "Item", "Inventory.json"));
  EXPECT_EQ(folder.Read("Inventory.json"), before);
}

TEST(PlainListFile, MissingAndDamagedFiles) {
  SaveFolder folder;
  // A missing item list gives an empty optional, whereas the equipment and ability loaders give an
  // empty list. Only the item loader lets its caller tell no file from no entries.
  EXPECT_FALSE(SaveUtils::LoadItemsFromJson("Inventory.json"));
  EXPECT_TRUE(SaveUtils::LoadEquipmentsFromJson("Equipments.json").empty());
  EXPECT_TRUE(SaveUtils::LoadAbilitiesFromJson("Adv_Ablities.json").empty());

  // An entry of an unknown class is skipped; a list that does not parse counts as damaged.
  folder.Write("Adv_Ablities.json",
               R"({"$type":"List<Ablity>","$values":[{"$type":"Ablity_Gone, X","name":"a"},)"
               R"({"$type":"Ablity, RiftFighters","name":"b"},{"$type":"Equipment","name":"c"}]})");
  // Only "b" remains: "Ablity_Gone" is unknown and Equipment is not an ability. The name after the
  // comma in a type is not part of the class, and an entry without one is read as well.
  auto abilities = SaveUtils::LoadAbilitiesFromJson("Adv_Ablities.json");
  ASSERT_EQ(abilities.size(), 1u);
  EXPECT_EQ(abilities[0]->name, "b");
  EXPECT_FALSE(folder.Exists("Adv_Ablities.json.corrupt"));

  // An entry that names no class is dropped and a value that does not read keeps its default; the rest stays,
  // and the file as it was is kept.
  std::string damaged = R"({"$values":[{"$type":"Equipment","stack":"many","name":"a"},5,)"
                        R"({"$type":"Equipment","stack":2,"name":"b"}]})";
  folder.Write("Equipments.json", damaged);
  auto pieces = SaveUtils::LoadEquipmentsFromJson("Equipments.json");
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0]->name, "a");
  // Compared with a fresh Equipment, so the test does not depend on what the default is.
  EXPECT_EQ(pieces[0]->stack, Equipment().stack);
  EXPECT_EQ(pieces[1]->stack, 2);
  EXPECT_EQ(folder.Read("Equipments.json.corrupt"), damaged);

  folder.Write("Inventory.json", "[1, 2");
  EXPECT_FALSE(SaveUtils::LoadItemsFromJson("Inventory.json"));
  EXPECT_TRUE(folder.Exists("Inventory.json.corrupt"));
}

// Whatever stands where a save file should be and cannot be read is moved aside, named in the log, and read as
// no file; a fresh one can then be written in its place.
TEST(SaveContainer, AFolderInPlaceOfAFileIsMovedAside) {
  for (const char* file : {"save.json", "Inventory.json"}) {
    SCOPED_TRACE(file);
    SaveFolder folder;
    // The inner folder makes the obstacle non-empty. Finding it again under the .corrupt name
    // shows that the whole folder was moved and not deleted.
    std::filesystem::create_directories(folder.Path(file) + "/inner");
    std::vector<std::string> errors;
    int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
    // The two names take different loaders, the container one and the plain list one, and both
    // must handle the folder alike.
    if (std::string(file) == "save.json")
      EXPECT_EQ(SaveUtils::LoadJsonFile(file), "");
    else
      EXPECT_FALSE(SaveUtils::LoadItemsFromJson(file));
    // The listener holds a reference to the local errors list, so it has to be removed before that
    // list goes out of scope at the end of the round.
    Log::RemoveListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path(file) + ".corrupt/inner"));
    EXPECT_FALSE(folder.Exists(file));
    SelectFighterConfig selection(1);
    EXPECT_TRUE(SaveUtils::SaveJsonFile(&selection, file, false));
  }
}

}  // namespace
}  // namespace rift
