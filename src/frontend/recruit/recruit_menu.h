// The recruit window of the main menu: one page per recruit pool with its bond bar and draw count, the coins, and
// two draw buttons (one draw for 168 coins, ten for 1680, each after a confirmation). The draws open the result
// window, which reveals one card after another. A draw that grants nothing (a fighter the game does not have yet)
// gives its coins back.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Button;
class ButtonCtrler;
class Image;
class RecruitShowUI;
class Template;
class Text;
struct RecruitPoolData;

// One pool page.
class RecruitInterface final : public Component {
 public:
  static void Register(Type<RecruitInterface>& type);

  std::string id;           // the pool shown
  Ref<Image> processImage;  // the bond bar, filled 0 to 1
  Ref<Text> processText;
  Ref<Text> timeText;
};

class RecruitMenu final : public Component {
 public:
  static void Register(Type<RecruitMenu>& type);
  void Start() override;

  static constexpr int kPrice = 168;

  void Show(const std::string& id);
  void UpdateUI();
  // The confirmations; confirming draws.
  void RecruitOnce();
  void RecruitTenTimes();
  // Pays for `time` draws and opens the result window; refused with a box when the coins are short.
  void Recruit(int time);
  RecruitInterface* GetRecruitInterface(const std::string& id) const;
  RecruitPoolData* pool() const;

  std::string poolID;
  Ref<Text> coinText;
  Ref<ButtonCtrler> recruitOnceButton;
  Ref<ButtonCtrler> recruitTenTimesButton;
  std::shared_ptr<Template> recruitShowUIPrefab;
  Ref<RecruitInterface> showRecruitInterface;
  std::vector<Ref<Button>> interfacesButton;  // one tab per page, in the pages' order
  std::vector<Ref<RecruitInterface>> recruitInterfaces;
  std::vector<Ref<Object>> tabMarks;  // the lit look of each tab
  Ref<RecruitShowUI> recruitShowUI;

 private:
  void Confirm(const char* text, int time);
};

}  // namespace rift
