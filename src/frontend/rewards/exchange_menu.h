// The gift-code window: a built-in code, typed (by the input method too) or pasted into its field, turns into coins
// once. The code is compared exactly as typed and used for nothing but the lookup.
#pragma once
#include <string>

#include "engine/core/object.h"
#include "engine/core/type.h"

namespace rift {

class Button;
class InputField;
class TransitionalUI;
struct ExchangeDataGroup;

class ExchangeMenu final : public Component {
 public:
  static void Register(Type<ExchangeMenu>& type);
  void Start() override;

  // Redeems the field's text.
  void Submit();
  // The refusals are tips; a redeemed code pays its coins and is marked so that it cannot be redeemed again.
  void Exchange(const std::string& text);
  void Exit();

  // The coins of a code, 0 for a text that is not one of the gift codes, and the tip shown before the reward.
  struct Reward {
    int coins = 0;
    const char* tip = nullptr;
  };
  static Reward RewardOf(const std::string& code);
  // What a redemption answers ("兑换码不能为空！" ...); marks the code redeemed and adds the coins to `coin` when it
  // succeeds, and then returns null.
  static const char* Redeem(ExchangeDataGroup& group, const std::string& text, int& coin);

  Ref<InputField> inputField;
  Ref<Button> submitButton;
  Ref<TransitionalUI> transitionalUI;
};

}  // namespace rift
