// The pop-up that slides in from the top when an achievement is finished, anywhere in the game. Achievements
// finished together queue and show one after another; the pop-up removes itself once its queue is empty. It rests
// at the top edge, or, on a screen whose top is taken (the fight's health bars and timer), at the place that screen
// keeps for it: it then drops a short way into place while it fades in, instead of sliding over what it must not
// cover. It never takes a click or a touch.
#pragma once
#include <deque>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/type.h"
#include "progression/records/achievement_data_group.h"

namespace rift {

class AudioClip;
class Image;
class RectTransform;
class Text;

// The place a screen keeps for the achievement pop-up: the pop-up's top rests at this rectangle's top.
class AchieveNoticeSpot final : public Component {
 public:
  static void Register(Type<AchieveNoticeSpot>& type);
};

class AchieveNoticeUI final : public Component {
 public:
  static void Register(Type<AchieveNoticeUI>& type);

  // Fills the card: title, description, progress bar and "current/target".
  void SetData(const Achievement& a);
  // The same on any card of these parts: the bar is full at or past the target (and for a target of 0), and the
  // badge is the achievement's own when it names one.
  static void FillCard(const Achievement& a, Image* icon, Text* title, Text* description, Image* bar, Text* progress);
  // Queues `a`; the first one starts the display.
  void AddData(const Achievement& a);

  Ref<Image> iconImage;
  Ref<Text> titleText;
  Ref<Text> descriptionText;
  Ref<Image> processImage;
  Ref<Text> processText;
  std::shared_ptr<AudioClip> audioSource;  // the pop-up sound
  std::deque<Achievement> achievements;

 private:
  Sequence Display();
  RectTransform* Rect() const;
  // The pop-up's anchored y at rest: 0 at the top edge, lower at a screen's spot for it.
  float RestingY() const;
  void SlideTo(float y, float alpha, float seconds);
  bool displaying_ = false;
};

}  // namespace rift
