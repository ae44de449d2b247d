// The links window: one button for each of the game's channels whose address is configured (the "links" of the
// service list); a click opens it in the browser. Channels without an address show no button.
#pragma once
#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class ButtonCtrler;
class Text;

class AuthorPromoteUI final : public Component {
 public:
  static void Register(Type<AuthorPromoteUI>& type);

  // Names of the channels in the service list.
  static constexpr const char* kKuaishou = "kuaishou";
  static constexpr const char* kBilibili = "bilibili";
  static constexpr const char* kTiktok = "tiktok";
  static constexpr const char* kQQChannel = "QQChannel";

  void Start() override;
  void Exit();

  // True when at least one channel has an address.
  static bool HasLinks(const std::map<std::string, std::string>& links);

  Ref<ButtonCtrler> kuaishouButton;
  Ref<ButtonCtrler> bilibiliButton;
  Ref<ButtonCtrler> tiktokButton;
  Ref<ButtonCtrler> QQChannelButton;
  // Shown instead of the buttons when no channel is configured.
  Ref<Text> emptyText;
  // The step between two shown buttons; the first stays where it is.
  float buttonStep = 110;
};

}  // namespace rift
