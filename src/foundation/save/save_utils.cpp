/*
 * Moves save documents between JSON text and files in the save folder. Writing a document wraps
 * its text in a block of header, length and XORed content, encodes that as Base64 and replaces the
 * target through a temporary file; list files skip the container. Reading a document runs the
 * other way: the bytes are fetched, container is told from plain text, and the decoded text must
 * open with a brace before a caller parses it. A plain document is converted only once it has
 * parsed, and a damaged file goes through KeepCorrupt before a default is used.
 */
#include "foundation/save/save_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "foundation/host_services.h"
#include "progression/abilities/ablity.h"
#include "progression/items/equipment.h"
#include "progression/items/item.h"

namespace rift {

namespace fs = std::filesystem;

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string EncodeBase64(const std::string& bytes) {
  std::string out;
  // Each started group of 3 bytes takes 4 characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Three bytes form one 24-bit number, cut into 6-bit indexes from the top: "GSA" is 0x475341,
    // indexes 17, 53, 13, 1, text "R1NB".
    uint32_t n = uint8_t(bytes[i]) << 16 | uint8_t(bytes[i + 1]) << 8 | uint8_t(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out.push_back(kBase64Alphabet[(n >> s) & 63]);
  }
  // One byte left over gives two characters and "==", two give three and "=": "G" alone becomes
  // "Rw==".
  if (size_t rest = bytes.size() - i) {
    uint32_t n = uint8_t(bytes[i]) << 16 | (rest == 2 ? uint8_t(bytes[i + 1]) << 8 : 0);
    out.push_back(kBase64Alphabet[(n >> 18) & 63]);
    out.push_back(kBase64Alphabet[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

// Gives -1 for "=" as well, so callers must deal with padding themselves.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Strict decoding: white space is skipped, anything else outside the alphabet or a misplaced "=" fails.
std::string DecodeBase64(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (!IsSpace(c)) clean.push_back(c);
  // Empty text passes this check and decodes to an empty string.
  if (clean.size() % 4 != 0) throw SaveError("Base64 长度无效");
  std::string out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    int v[4];
    int padding = 0;
    for (int k = 0; k < 4; ++k) {
      char c = clean[i + k];
      if (c == '=') {
        // Padding only at the very end, in the last one or two places.
        if (i + 4 != clean.size() || k < 2) throw SaveError("Base64 填充无效");
        ++padding;
        v[k] = 0;
      } else {
        // Once padding has begun nothing else may follow in the group, so "Rw=A" fails.
        if (padding) throw SaveError("Base64 填充无效");
        v[k] = Base64Value(c);
        if (v[k] < 0) throw SaveError("Base64 字符无效");
      }
    }
    // Padded places count as zero bits and the bytes they fall in are not output: "Rw==" gives
    // 0x470000 with padding 2, so only 0x47 is kept.
    uint32_t n = v[0] << 18 | v[1] << 12 | v[2] << 6 | v[3];
    out.push_back(char(n >> 16));
    if (padding < 2) out.push_back(char(n >> 8 & 0xFF));
    if (padding < 1) out.push_back(char(n & 0xFF));
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool HasHeader(const std::string& block) {
  // The size test comes first so that memcmp never reads past a short block.
  return block.size() >= 4 && std::memcmp(block.data(), SaveUtils::FILE_HEADER.data(), 4) == 0;
}

// A whole file's bytes, or why there are none. Nothing here throws: a folder, a pipe or a failing disk in the
// place of a save file is a file that cannot be read, like any other.
struct FileBytes {
  std::optional<std::string> bytes;
  bool missing = false;
  std::string error;
};

FileBytes ReadFileBytes(const std::string& path) {
  FileBytes result;
  auto fail = [&](int code) {
    // Only an absent file counts as missing; ReadSaveFile lets that pass quietly and treats any
    // other error as damage.
    result.missing = code == ENOENT;
    result.error = std::strerror(code);
    return result;
  };
  // Not blocking, so that a pipe in the file's place is refused instead of waited on.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(errno);
  struct stat info {};
  // Opening a folder read-only succeeds, so the kind has to be checked on the open descriptor. A
  // folder gives EISDIR, a pipe or device EINVAL.
  int code = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : !S_ISREG(info.st_mode) ? EINVAL : 0;
  if (code != 0) {
    ::close(fd);
    return fail(code);
  }
  std::string bytes;
  // The reported size only sets the reservation; the loop runs until read gives 0, so a file that
  // changes length meanwhile is still read to its end.
  bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Taken before close, which may set errno itself.
      int code = errno;
      ::close(fd);
      return fail(code);
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace

// Without a host folder the current one is used. One trailing slash is dropped: "/data/" gives
// "/data/Save", and "/" gives "/Save".
std::string SaveUtils::GetSaveRoute() {
  auto& host = HostServices::Get();
  std::string folder = host.dataFolder ? host.dataFolder() : std::string(".");
  if (folder.empty()) folder = ".";
  if (folder.back() == '/') folder.pop_back();
  return folder + "/" + std::string(saveRoute);
}

void SaveUtils::CreatRountFolder(const std::string& folderPath) {
  std::error_code ec;
  if (fs::is_directory(folderPath, ec)) return;
  // A false result without an error means the folder already exists, so ec alone marks failure. A
  // failure is only logged here; the write that follows then fails and reports it to the caller.
  if (fs::create_directories(folderPath, ec))
    Log::Info("文件夹 {}已创建成功！", folderPath);
  else if (ec)
    Log::Error("无法创建文件夹 {}：{}", folderPath, ec.message());
}

bool SaveUtils::IsBase64Char(char c) { return Base64Value(c) >= 0 || c == '='; }

// The length is stored lowest byte first, and only the text is XORed. For "{}" the block is the 4
// header bytes, 02 00 00 00, then 10 16 (0x7B and 0x7D, each XOR 0x6B): 10 bytes, or 16 Base64
// characters. DecryptData depends on exactly this layout.
std::string SaveUtils::EncryptData(std::string_view content) {
  std::string block(FILE_HEADER.begin(), FILE_HEADER.end());
  auto n = static_cast<uint32_t>(content.size());
  for (int i = 0; i < 4; ++i) block.push_back(char(n >> (8 * i) & 0xFF));
  for (char c : content) block.push_back(char(uint8_t(c) ^ XOR_KEY));
  return EncodeBase64(block);
}

std::string SaveUtils::DecryptData(std::string_view data) {
  try {
    std::string block = DecodeBase64(data);
    if (!HasHeader(block)) throw SaveError("文件格式错误，文件头不匹配");
    if (block.size() < 8) throw SaveError("文件长度不足");
    uint32_t raw = 0;
    for (int i = 0; i < 4; ++i) raw |= uint32_t(uint8_t(block[4 + i])) << (8 * i);
    auto n = static_cast<int32_t>(raw);
    // The stored length may not exceed what follows the 8 leading bytes: a 10-byte block allows at
    // most 2. A length with its top bit set reads as negative and is refused too. Bytes beyond the
    // stated length are ignored.
    if (n < 0 || static_cast<size_t>(n) > block.size() - 8) throw SaveError("数据长度无效");
    std::string text(block.begin() + 8, block.begin() + 8 + n);
    for (char& c : text) c = char(uint8_t(c) ^ XOR_KEY);
    return text;
  } catch (const SaveError& e) {
    // The file name is not known here; ReadDocument catches the rethrown error and logs it with
    // the name.
    Log::Error("解密失败：{}", e.what());
    throw;
  }
}

bool SaveUtils::IsEncryptedFormat(std::string_view data) {
  if (data.size() < FILE_HEADER.size()) return false;
  // JSON text is ruled out at its first character, since "{" is not in the alphabet. White space
  // is accepted only around the text here, not inside it.
  for (char c : Trim(data))
    if (!IsBase64Char(c)) return false;
  try {
    std::string block = DecodeBase64(data);
    // The length field is not judged here, so a container with a bad length still counts as one
    // and fails in DecryptData instead of being taken for plain text.
    return block.size() >= 8 && HasHeader(block);
  } catch (const SaveError&) {
    return false;
  }
}

std::optional<std::string> SaveUtils::ReadWholeFile(const std::string& path) { return ReadFileBytes(path).bytes; }

// The folder must already exist; the save functions create it before calling. The temporary file
// sits beside the target because a rename cannot cross file systems.
bool SaveUtils::WriteFileAtomically(const std::string& path, std::string_view bytes) {
  std::string temp = path + ".tmp";
  auto fail = [&](const char* what) {
    Log::Error("写入存档失败：{}（{}：{}），已保留旧文件", path, what, std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  };
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("打开");
  size_t written = 0;
  // One write may take fewer bytes than asked, so the loop carries on from where it stopped.
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return fail("写入");
    }
    written += static_cast<size_t>(n);
  }
  // The content must be on disk before the rename. Otherwise a power loss could leave the new name
  // pointing at incomplete data, with the old file gone.
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("刷新");
  }
  // Closing can report a late write error, so its result is checked while the old file is still in
  // place.
  if (::close(fd) != 0) return fail("关闭");
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("替换");
  // The rename itself reaches the disk with the folder.
  std::string folder = fs::path(path).parent_path().string();
  // A folder that cannot be opened does not fail the save, because the target has already been
  // replaced.
  if (int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// Holds one kept file per name: a later copy overwrites an earlier one.
void SaveUtils::KeepCorrupt(std::string_view fileName) {
  std::string path = PathOf(fileName);
  std::string kept = path + ".corrupt";
  std::error_code ec;
  auto status = fs::status(path, ec);
  if (!fs::exists(status)) return;
  // After a copy the damaged file stays where it was until the next save replaces it. A regular
  // file whose copy fails falls through to the move below.
  if (fs::is_regular_file(status) && fs::copy_file(path, kept, fs::copy_options::overwrite_existing, ec)) {
    Log::Warning("已将无法读取的存档保留为 {}.corrupt", fileName);
    return;
  }
  // What cannot be copied is moved aside whole; a fresh file can then take its place.
  fs::rename(path, kept, ec);
  // The rename sets ec afresh, so an error left by the failed copy does not count here.
  if (ec)
    Log::Error("无法保留损坏的存档 {}：{}", path, ec.message());
  else
    Log::Warning("已将无法读取的存档移至 {}.corrupt", fileName);
}

std::optional<std::string> SaveUtils::ReadSaveFile(std::string_view fileName) {
  FileBytes read = ReadFileBytes(PathOf(fileName));
  // An empty file comes back as an empty string, not as none. ReadDocument takes that for a first
  // start, while a list file goes on to the parser, fails there and is kept as corrupt.
  if (read.bytes || read.missing) return std::move(read.bytes);
  Log::Error("无法读取存档 {}：{}，将使用新的数据", fileName, read.error);
  KeepCorrupt(fileName);
  return std::nullopt;
}

std::optional<SaveUtils::Document> SaveUtils::ReadDocument(std::string_view fileName) {
  // A file that cannot be read has been logged and kept aside; one that is missing or empty is a first start.
  auto bytes = ReadSaveFile(fileName);
  if (!bytes || bytes->empty()) {
    Log::Warning("未查找到可用的存档，无法加载：{}", fileName);
    return std::nullopt;
  }
  try {
    Document document;
    if (IsEncryptedFormat(*bytes)) {
      document.text = DecryptData(*bytes);
    } else {
      document.text = std::move(*bytes);
      document.plain = true;
      Log::Info("[SaveManager] 检测到明文存档：{}，将自动转换为加密格式", fileName);
    }
    // A cheap test of the first character only; parsing is left to the caller. The view points
    // into document.text, which is returned untrimmed.
    std::string_view body = Trim(document.text);
    if (body.empty() || body.front() != '{') {
      Log::Warning("JSON格式验证失败，文件可能已损坏或被篡改：{}", fileName);
      KeepCorrupt(fileName);
      return std::nullopt;
    }
    return document;
  } catch (const SaveError& e) {
    Log::Error("加载存档失败：{} {}", fileName, e.what());
    KeepCorrupt(fileName);
    return std::nullopt;
  }
}

void SaveUtils::ConvertIfPlain(std::string_view fileName, const Document& document) {
  if (!document.plain || !AutoConvertPlainText) return;
  try {
    // LoadJsonFile arrives here without having parsed the text, so it is tried now. LoadRecord
    // passes the text after its upgrade step, and that newer layout is what gets written.
    ParseJsonText(document.text);
  } catch (const JsonError&) {
    return;
  }
  ConvertPlainTextToEncrypted(PathOf(fileName), document.text);
}

std::string SaveUtils::LoadJsonFile(std::string_view fileName) {
  auto document = ReadDocument(fileName);
  // The result may still fail to parse: a plain "{oops" passes the brace test and is returned, but
  // is not converted.
  if (!document) return "";
  ConvertIfPlain(fileName, *document);
  return std::move(document->text);
}

void SaveUtils::ReportNotes(std::string_view fileName, const std::vector<JsonReadNote>& notes) {
  if (notes.empty()) return;
  for (auto& note : notes) Log::Warning("存档 {} 的字段 {} {}", fileName, note.field, note.what);
  // LoadRecord gets here before ConvertIfPlain, so the kept copy holds the file as it was read,
  // not the rewritten one.
  KeepCorrupt(fileName);
}

void SaveUtils::ConvertPlainTextToEncrypted(const std::string& filePath, const std::string& jsonContent) {
  std::string backup = filePath + ".bak";
  std::error_code ec;
  fs::copy_file(filePath, backup, fs::copy_options::overwrite_existing, ec);
  // Without a backup the conversion stops here, and the plain file has not been touched.
  if (ec) {
    Log::Error("[SaveManager] 存档转换失败：{}", ec.message());
    return;
  }
  Log::Info("[SaveManager] 已创建备份：{}", backup);
  if (!WriteFileAtomically(filePath, EncryptData(jsonContent))) {
    Log::Error("[SaveManager] 存档转换失败：{}", filePath);
    return;
  }
  bool verified = false;
  try {
    auto written = ReadWholeFile(filePath);
    // The file is read back and decoded, and the backup goes only if the text matches exactly. A
    // SaveError leaves verified false, so the backup stays.
    verified = written && DecryptData(*written) == jsonContent;
  } catch (const SaveError&) {
  }
  if (verified) {
    Log::Info("[SaveManager] 存档已自动转换：{} (明文 → 加密)", filePath);
    fs::remove(backup, ec);
  } else {
    Log::Warning("[SaveManager] 转换后验证失败，保留备份文件");
  }
}

// These loaders are defined here because the template needs the complete classes, which the header
// only declares. None means there was no usable list, as opposed to an empty one.
std::optional<std::vector<std::shared_ptr<Item>>> SaveUtils::LoadItemsFromJson(std::string_view filePath) {
  return LoadListFromJson<Item>(filePath);
}

std::vector<std::shared_ptr<Equipment>> SaveUtils::LoadEquipmentsFromJson(std::string_view filePath) {
  // A missing or unusable file and an empty list look the same to the caller here, unlike in
  // LoadItemsFromJson.
  return LoadListFromJson<Equipment>(filePath).value_or(std::vector<std::shared_ptr<Equipment>>{});
}

std::vector<std::shared_ptr<Ablity>> SaveUtils::LoadAbilitiesFromJson(std::string_view filePath) {
  return LoadListFromJson<Ablity>(filePath).value_or(std::vector<std::shared_ptr<Ablity>>{});
}

}  // namespace rift
