// An ability: a perk that lasts for a whole adventure run, or a blessing of the trial tower's opponent. Every kind
// is a class that fills its name, texts and quality in `UpdateData` and answers some of the run's hooks. A
// constructor cannot reach the kind's own `UpdateData`, so abilities are made and copied through the kind registry
// below (`AblityKinds::Make`, `Ablity::Copy`); lists of abilities are saved with the class name of every entry.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/save/json_record.h"

namespace rift {

class AdventureData;
class FighterMain;
class FighterSkill;
class HitVO;
class ItemDatabase;

class Ablity {
 public:
  using FamilyRoot = Ablity;
  Ablity() = default;
  Ablity(const Ablity&) = default;
  Ablity& operator=(const Ablity&) = default;
  virtual ~Ablity() = default;

  std::string name;
  std::string description;
  std::string progress;
  int quality = 0;  // 0 low, 1 medium, 2 high
  float customFloatValue = 0;
  float customIntValue = 0;
  int gettedRound = 0;  // won rounds since the ability was gained

  virtual void UpdateData() {}
  virtual bool IsAllowSelect() { return !IsHasSameAblity(); }
  // Once, when an owner gains the ability.
  virtual void OnGetAblity() {}
  virtual void OnStartRound(FighterMain* fighter) { (void)fighter; }
  virtual void OnEndRound(FighterMain* fighter) {
    (void)fighter;
    ++gettedRound;
  }
  virtual void OnEnterNextStage() {}
  virtual void OnEverySecond(FighterMain* fighter) { (void)fighter; }
  virtual void OnHitFighter(HitVO* hitvo, FighterMain* target) { (void)hitvo, (void)target; }
  virtual void OnBeHit(FighterMain* fighter, HitVO* hitVO) { (void)fighter, (void)hitVO; }
  virtual void OnKillEnemy(FighterMain* fighter, FighterMain* target) { (void)fighter, (void)target; }
  virtual void OnUseSkill(FighterMain* fighter, FighterSkill* skill) { (void)fighter, (void)skill; }
  virtual void OnUsedSkill(FighterMain* fighter, FighterSkill* skill) { (void)fighter, (void)skill; }
  virtual void OnUpdateGoods() {}

  // Whether the adventure run already owns an ability of exactly this class.
  bool IsHasSameAblity() const;
  // A member-wise copy of the same class: counters and all.
  std::shared_ptr<Ablity> Copy() const;
  // The class name the ability is registered and saved under.
  std::string ClassName() const;

  static void Describe(RecordSchema<Ablity>& r) {
    r.Field("name", &Ablity::name)
        .Field("description", &Ablity::description)
        .Field("progress", &Ablity::progress)
        .Field("quality", &Ablity::quality)
        .Field("customFloatValue", &Ablity::customFloatValue)
        .Field("customIntValue", &Ablity::customIntValue)
        .Field("gettedRound", &Ablity::gettedRound);
  }

 protected:
  // The adventure run held by the saved configuration, and the item catalogue; either may be missing.
  static AdventureData* Data();
  static ItemDatabase* Database();
};

// What the catalogue hands out when nothing of a tier may be picked; choosing it grants nothing.
class Ablity_已获得全部 final : public Ablity {
 public:
  void UpdateData() override {
    name = "能量空位";
    description = "能力出现空置域，获取后不会获得任何作用。";
    quality = 0;
  }
  bool IsAllowSelect() override { return true; }
  static void Describe(RecordSchema<Ablity_已获得全部>& r) { r.Inherit<Ablity>(); }
};

// The classes of abilities by name: how to make one (its data filled) and how to copy one.
class AblityKinds {
 public:
  struct Kind {
    std::string name;
    std::type_index type;
    std::function<std::shared_ptr<Ablity>()> make;
    std::function<std::shared_ptr<Ablity>(const Ablity&)> copy;
  };

  template <typename T>
  static bool Add(const std::string& name) {
    auto make = [] {
      auto made = std::make_shared<T>();
      made->UpdateData();
      return std::static_pointer_cast<Ablity>(made);
    };
    RegisterRecordClass<T>(name);
    kinds().push_back(Kind{name, typeid(T), make, [](const Ablity& from) {
                             return std::static_pointer_cast<Ablity>(std::make_shared<T>(static_cast<const T&>(from)));
                           }});
    return true;
  }
  template <typename T>
  static std::shared_ptr<T> Make() {
    return std::static_pointer_cast<T>(Make(typeid(T)));
  }
  static std::shared_ptr<Ablity> Make(std::type_index type);
  static std::shared_ptr<Ablity> Make(const std::string& name);
  static const Kind* Find(std::type_index type);
  static const Kind* Find(const std::string& name);

 private:
  static std::vector<Kind>& kinds();
};

// A whole percentage of a share, as the descriptions and cards show it: 0.2 gives "20".
std::string WholePercent(float share);

}  // namespace rift
