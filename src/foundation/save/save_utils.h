// The only code that touches the save folder: the scrambled container every save document is kept in, the plain
// list files whose entries carry their class names, and the folder itself.
//
// Every file is written beside its target and renamed over it, so a crash mid-save leaves the old file whole.
// A file that cannot be used is kept as "<name>.corrupt" before its caller falls back to a default.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "foundation/save/json_record.h"

namespace rift {

class Item;
class Equipment;
class Ablity;

// A container that cannot be opened.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveUtils {
 public:
  static constexpr std::string_view saveRoute = "Save";
  static constexpr uint8_t XOR_KEY = 0x6B;
  static constexpr std::array<uint8_t, 4> FILE_HEADER = {'G', 'S', 'A', 'V'};
  static inline bool AutoConvertPlainText = true;

  static std::string GetSaveRoute();
  static std::string PathOf(std::string_view fileName) { return GetSaveRoute() + "/" + std::string(fileName); }
  static void CreatRountFolder(const std::string& folderPath);

  // Writes a record as a container file; `full` picks the full writer, else the field writer.
  // Returns whether the file now holds it. Nothing is written for a null record.
  template <typename T>
  static bool SaveJsonFile(const T* obj, std::string_view fileName, bool full) {
    if (!obj) return false;
    std::string text;
    try {
      text = WriteJsonText(*obj, full ? JsonWriter::Full : JsonWriter::Field);
    } catch (const std::exception& e) {
      Log::Error("保存存档失败：{} {}", fileName, e.what());
      return false;
    }
    CreatRountFolder(GetSaveRoute());
    return WriteFileAtomically(PathOf(fileName), EncryptData(text));
  }

  // The JSON text of a container or plain file, or "" when there is none to use.
  static std::string LoadJsonFile(std::string_view fileName);

  // Reads a save document into `record`, `upgrade` first bringing the text of an older layout up to date. False
  // when there is none to use, `record` then as it was: the file is missing or empty, cannot be read, or is not
  // that document (kept as ".corrupt"). A member that cannot be read keeps its value and a count below zero is
  // taken as 0; each is logged by name, the rest of the file is read and the file as it was kept as ".corrupt".
  template <typename T>
  static bool LoadRecord(std::string_view fileName, T& record, JsonWriter writer,
                         const std::function<void(std::string&)>& upgrade = {}) {
    auto document = ReadDocument(fileName);
    if (!document) return false;
    if (upgrade) upgrade(document->text);
    if (!ReadRecordText(fileName, document->text, record, writer)) return false;
    ConvertIfPlain(fileName, *document);
    return true;
  }

  // The reading of LoadRecord, of a text already taken from the file.
  template <typename T>
  static bool ReadRecordText(std::string_view fileName, std::string_view text, T& record, JsonWriter writer) {
    try {
      ReportNotes(fileName, ReadJsonText(text, record, writer));
      return true;
    } catch (const JsonError& e) {
      Log::Warning("存档 {} 解析失败，使用新的数据：{}", fileName, e.what());
      KeepCorrupt(fileName);
      return false;
    }
  }

  static std::string EncryptData(std::string_view content);
  static std::string DecryptData(std::string_view data);  // throws SaveError
  static bool IsEncryptedFormat(std::string_view data);
  static bool IsBase64Char(char c);
  static void ConvertPlainTextToEncrypted(const std::string& filePath, const std::string& jsonContent);

  // Writes a list of a class family as a plain list file; a list of bare base objects is refused.
  template <typename T>
  static bool SaveListToJson(const std::vector<std::shared_ptr<T>>* list, std::string_view typeName,
                             std::string_view fileName) {
    if (!list) {
      Log::Info("{}列表为null", typeName);
      return false;
    }
    for (auto& item : *list) {
      if (!item) continue;
      // Only the first entry is looked at: a bare base object means the list was never filled properly.
      if (typeid(*item) == typeid(T)) {
        Log::Info("类被重置为子类：{}，无法保存{}类型", typeName, typeName);
        return false;
      }
      break;
    }
    return SaveObjToJson(*list, fileName);
  }

  // Writes any record or list as plain JSON with type names; a list is wrapped as {"$type", "$values"}.
  template <typename T>
  static bool SaveObjToJson(const T& obj, std::string_view fileName) {
    std::string text;
    try {
      Json j = JsonTraits<T>::Write(obj, JsonWriter::Full);
      if constexpr (requires { typename T::value_type::element_type::FamilyRoot; }) {
        using Element = typename T::value_type::element_type;
        const auto* cls = RecordFamily<typename Element::FamilyRoot>::Get().Find(std::type_index(typeid(Element)));
        Json wrapped = Json::object();
        wrapped["$type"] = "List<" + (cls ? cls->name : std::string("?")) + ">" + std::string(kTypeQualifier);
        wrapped["$values"] = std::move(j);
        j = std::move(wrapped);
      }
      text = j.dump(2, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
      Log::Error("保存存档失败：{} {}", fileName, e.what());
      return false;
    }
    CreatRountFolder(GetSaveRoute());
    return WriteFileAtomically(PathOf(fileName), text);
  }

  // Reads a plain list file; none when the file is missing or unusable (kept as ".corrupt"). An entry that cannot
  // be read is dropped, or left as an empty place with `keepEmpty`, as LoadRecord does with a member.
  template <typename T>
  static std::optional<std::vector<std::shared_ptr<T>>> LoadListFromJson(std::string_view filePath,
                                                                         bool keepEmpty = false) {
    auto text = ReadSaveFile(filePath);
    if (!text) return std::nullopt;
    std::vector<std::shared_ptr<T>> list;
    if (!ReadRecordText(filePath, *text, list, JsonWriter::Full)) return std::nullopt;
    if (!keepEmpty) std::erase(list, nullptr);
    return list;
  }
  static std::optional<std::vector<std::shared_ptr<Item>>> LoadItemsFromJson(std::string_view filePath);
  static std::vector<std::shared_ptr<Equipment>> LoadEquipmentsFromJson(std::string_view filePath);
  static std::vector<std::shared_ptr<Ablity>> LoadAbilitiesFromJson(std::string_view filePath);

  // Keeps a damaged save file as "<name>.corrupt" before a default replaces it: a copy, or, for what cannot be
  // copied (a folder, a file that cannot be read), the thing itself moved aside so that a fresh file can be written.
  static void KeepCorrupt(std::string_view fileName);
  // The bytes of a save file. None when it is missing; none after an error line naming it when it cannot be
  // read (a folder in its place, no permission, a read error), the unreadable thing then kept aside.
  static std::optional<std::string> ReadSaveFile(std::string_view fileName);
  // Writes "<path>.tmp", flushes it to disk and renames it over `path`. A failure logs an error and keeps the old file.
  static bool WriteFileAtomically(const std::string& path, std::string_view bytes);
  // The whole file, or none when it is missing or cannot be read.
  static std::optional<std::string> ReadWholeFile(const std::string& path);

 private:
  // A document as it was read: its JSON text, and whether the file held it plain, outside the container.
  struct Document {
    std::string text;
    bool plain = false;
  };
  static std::optional<Document> ReadDocument(std::string_view fileName);
  // A plain document that reads is rewritten in the container, once it has been read, so a damaged one stays as it was.
  static void ConvertIfPlain(std::string_view fileName, const Document& document);
  // Logs each member that was not taken as written and keeps the file as it was.
  static void ReportNotes(std::string_view fileName, const std::vector<JsonReadNote>& notes);
};

}  // namespace rift
