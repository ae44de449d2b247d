// Small helpers used all over the game: number steps for motion and bars, the splitting of the text
// parameters that animation events carry, list resizing and rotation, screen measures and object helpers.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace rift {

class Object;

class Utils {
 public:
  Utils() = delete;

  // ---- Number steps ----
  // Moves `num` toward 0 by `addNum`, stopping at 0.
  static float Num_wake(float num, float addNum) {
    if (num > 0) return std::max(num - addNum, 0.0f);
    if (num < 0) return std::min(num + addNum, 0.0f);
    return 0;
  }
  // Clamps; note the maximum comes first.
  static float Num_Range(float NumMax, float NumMin, float NumNow) {
    if (NumNow > NumMax) return NumMax;
    if (NumNow < NumMin) return NumMin;
    return NumNow;
  }
  // Moves `NowNum` toward `targetNum` by the step `speed`, landing on the target when within a step.
  static float Num_Attract(float targetNum, float NowNum, float speed) {
    if (std::abs(targetNum - NowNum) < speed) return targetNum;
    return NowNum < targetNum ? NowNum + speed : NowNum - speed;
  }
  static float Num_Distance(float num1, float num2) { return std::abs(num1 - num2); }
  static glm::vec2 Num_Distance(glm::vec2 a, glm::vec2 b) { return glm::abs(a - b); }
  static glm::vec3 Num_Distance(glm::vec3 a, glm::vec3 b) { return glm::abs(a - b); }
  static float Num_MidPoint(float num1, float num2) { return (num1 + num2) * 0.5f; }
  // Decimal digit `DIgit` of |Num|: 0 units, 1 tens, ... 6 millions; 0 for any other position.
  static int32_t Num_GetDigit(int32_t Num, int DIgit);
  static bool NumToBoolean(float num, float shiftNum) { return num > shiftNum; }
  static int32_t BooleanToNum(bool boolean, int32_t trueNum, int32_t falseNum) { return boolean ? trueNum : falseNum; }
  static bool IsValueInRange(float value, float min, float max) { return min <= value && value <= max; }

  // ---- Parameter texts ----
  // Splits at `split_char` (empty parts kept) into the defaults from the first place on; parts beyond the
  // defaults are dropped. None for an empty text. Without defaults, one slot per part.
  static std::optional<std::vector<std::string>> SplitParams(std::string_view str, char split_char,
                                                             std::optional<std::vector<std::string>> defaultArray);
  // The same for numbers; a part that is not a number makes the whole call give none.
  static std::optional<std::vector<int32_t>> SplitParamsToInt(std::string_view str, char split_char,
                                                              std::optional<std::vector<int32_t>> defaultArray);
  static std::optional<std::vector<float>> SplitParamsToFloat(std::string_view str, char split_char,
                                                              std::optional<std::vector<float>> defaultArray);

  // ---- Templates and objects ----
  // The object template at a resource path, or null with an error.
  static Object* LoadPrefab(std::string_view Path);
  // Every template of a resource folder; an error when the folder gives nothing.
  static std::vector<Object*> LoadAllPrefab(std::string_view Path);
  // A text asset, or none.
  static std::optional<std::string> LoadText(std::string_view path);
  // `parent`'s child of that name, made empty at the origin when missing.
  static Object* CreatObject(Object* parent, const std::string& name);
  // Turns a mirrored object back so it shows unmirrored.
  static void SetTransformLossyScaleXPositive(Object& object);

  // ---- Screen and scene ----
  static glm::vec2 ScreenSize();
  static float GetScreenScale() {
    glm::vec2 s = ScreenSize();
    return s.x / s.y;
  }
  static float GetScreenWidthScale() { return ScreenSize().x / 1920.0f; }
  static glm::vec2 GetScreenPosInLeftDownCenter(glm::vec2 pos) {
    glm::vec2 s = ScreenSize();
    return {pos.x - s.x * 0.5f, pos.y - s.y * 0.5f};
  }
  static bool IsInTargetScene(std::string_view name) { return Runtime::Get().activeScene().name() == name; }

  // ---- Sound ----
  template <typename Clip>
  static std::shared_ptr<Clip> RandomVoice(const std::vector<std::shared_ptr<Clip>>& sound) {
    if (sound.empty()) return nullptr;
    return sound[Runtime::Get().random.Range(0, static_cast<int>(sound.size()))];
  }

  // ---- Lists ----
  template <typename T>
  static void SetListCount(std::vector<T>& list, int targetSize, const T& defaultValue) {
    list.resize(static_cast<size_t>(std::max(targetSize, 0)), defaultValue);
  }
  template <typename T>
  static void SetListCount(std::vector<T>* list, int targetSize, const T& defaultValue) {
    if (list) SetListCount(*list, targetSize, defaultValue);
  }
  // A copy rotated left so that the element at `offset` comes first; `offset` may be as low as -n.
  template <typename T>
  static std::vector<T> SetListCycleSteps(const std::vector<T>& sourceList, int offset) {
    int n = static_cast<int>(sourceList.size());
    if (n <= 1) return sourceList;
    int k = ((offset % n) + n) % n;
    std::vector<T> out(sourceList.begin() + k, sourceList.end());
    out.insert(out.end(), sourceList.begin(), sourceList.begin() + k);
    return out;
  }
  // Moves the first occurrence of `value` to the front.
  template <typename T>
  static void SetListElementToFrist(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) {
      if constexpr (fmt::is_formattable<T>::value)
        Log::Info("列表中未拥有{}元素", value);
      else
        Log::Info("列表中未拥有该元素");
      return;
    }
    list.erase(it);
    list.insert(list.begin(), value);
  }
};

}  // namespace rift
