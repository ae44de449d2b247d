/*
 * Splits parameter texts, picks digits out of numbers, and reaches templates, texts and the screen
 * size through HostServices. The number splitters share one path: SplitNumbers turns the defaults
 * into text, lets SplitParams lay the given parts over them, then parses the result. The host
 * functions are optional, so each is tested before its call and has a fallback.
 */
#include "foundation/utils.h"

#include <charconv>

#include "engine/core/object.h"
#include "foundation/host_services.h"

namespace rift {

namespace {

template <typename N>
bool ParseNumber(std::string_view text, N& out) {
  // from_chars stops at the first character it can't use, so the end is checked too: as an
  // integer, "1.5" fails instead of giving 1. An empty text or an out-of-range number fails as
  // well.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

template <typename N>
std::optional<std::vector<N>> SplitNumbers(std::string_view str, char split_char,
                                           std::optional<std::vector<N>> defaults) {
  if (str.empty()) return std::nullopt;
  std::optional<std::vector<std::string>> texts;
  if (defaults) {
    texts.emplace();
    for (N n : *defaults) texts->push_back(fmt::format("{}", n));  // fmt ignores the locale: "." is the point
  }
  // "5" over the defaults {1, 2} gives {5, 2}. Parts beyond the defaults are dropped before
  // parsing and can't fail the call; an empty part replaces its default and does.
  auto parts = Utils::SplitParams(str, split_char, std::move(texts));
  if (!parts) return std::nullopt;
  std::vector<N> out(parts->size());
  for (size_t i = 0; i < parts->size(); ++i) {
    // A leading "+" is a number too.
    std::string_view part = (*parts)[i];
    // from_chars rejects a leading "+". A lone "+" is kept and fails to parse.
    if (part.size() > 1 && part.front() == '+') part.remove_prefix(1);
    if (!ParseNumber(part, out[i])) {
      Log::Warning("无法解析的参数：{}", str);
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

int32_t Utils::Num_GetDigit(int32_t Num, int DIgit) {
  if (DIgit < 0 || DIgit > 6) return 0;
  // Widened first, since the absolute value of the lowest int32_t doesn't fit in 32 bits. For 1234
  // and digit 2, two divisions leave 12, and 12 % 10 gives 2.
  int64_t n = std::abs(static_cast<int64_t>(Num));
  for (int i = 0; i < DIgit; ++i) n /= 10;
  return static_cast<int32_t>(n % 10);
}

std::optional<std::vector<std::string>> Utils::SplitParams(std::string_view str, char split_char,
                                                           std::optional<std::vector<std::string>> defaultArray) {
  if (str.empty()) return std::nullopt;
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t at = str.find(split_char, start);
    // A separator at the end yields a last empty part: "a," gives "a" and "".
    parts.emplace_back(str.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  if (!defaultArray) return parts;
  for (size_t i = 0; i < parts.size() && i < defaultArray->size(); ++i) (*defaultArray)[i] = std::move(parts[i]);
  return defaultArray;
}

std::optional<std::vector<int32_t>> Utils::SplitParamsToInt(std::string_view str, char split_char,
                                                            std::optional<std::vector<int32_t>> defaultArray) {
  return SplitNumbers(str, split_char, std::move(defaultArray));
}

std::optional<std::vector<float>> Utils::SplitParamsToFloat(std::string_view str, char split_char,
                                                            std::optional<std::vector<float>> defaultArray) {
  return SplitNumbers(str, split_char, std::move(defaultArray));
}

Object* Utils::LoadPrefab(std::string_view Path) {
  auto& host = HostServices::Get();
  Object* found = host.loadTemplate ? host.loadTemplate(Path) : nullptr;
  if (!found) Log::Error("未找到该对象 Path:{}", Path);
  return found;
}

std::vector<Object*> Utils::LoadAllPrefab(std::string_view Path) {
  auto& host = HostServices::Get();
  std::vector<Object*> found = host.loadTemplates ? host.loadTemplates(Path) : std::vector<Object*>{};
  if (found.empty()) Log::Error("未找到该文件夹 Path:{}", Path);
  return found;
}

std::optional<std::string> Utils::LoadText(std::string_view path) {
  auto& host = HostServices::Get();
  return host.loadText ? host.loadText(path) : std::nullopt;
}

Object* Utils::CreatObject(Object* parent, const std::string& name) {
  // A destroyed child still in the list is passed over. One that is found keeps its own scale and
  // position; with no parent, a new object is made on every call.
  if (parent)
    for (auto& child : parent->children())
      if (child->name() == name && !child->IsDestroyed()) return child.get();
  Object* made = Runtime::Get().CreateObject(name, parent);
  made->localScale = glm::vec3(1);
  made->localPosition = glm::vec3(0);
  return made;
}

void Utils::SetTransformLossyScaleXPositive(Object& object) {
  if (object.WorldScale2().x < 0) object.localScale = glm::vec3(-object.localScale.x, object.localScale.y, 0);
}

glm::vec2 Utils::ScreenSize() {
  auto& host = HostServices::Get();
  glm::vec2 size = host.screenSize ? host.screenSize() : glm::vec2(1920, 1080);
  // Both sides stay above zero, which GetScreenScale needs for its division.
  if (size.x <= 0 || size.y <= 0) size = glm::vec2(1920, 1080);
  return size;
}

}  // namespace rift
