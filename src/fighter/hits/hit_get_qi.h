// Qi bonuses on hits: a fighter's named qi groups list attack-box ids, an amount and the skill slot whose completed
// cooldown re-arms the group. The first labelled hit after re-arming gives the bonus; attack objects feed their
// fighter's groups, so a projectile and the fighter's own box share one bonus.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "fighter/skills/skill_type.h"

namespace rift {

class FighterAttacker;
class FighterMain;
class HitVO;

class IHitGetQiVO {
 public:
  virtual ~IHitGetQiVO() = default;
  virtual void AddLabel(const std::string& label) = 0;
};

class IHitGetQiCtrler {
 public:
  virtual ~IHitGetQiCtrler() = default;
  virtual IHitGetQiVO* GetIQiVO(const std::string& id) = 0;
  virtual void AddLabel(const std::string& id, const std::string& label) = 0;
};

// One qi group of a fighter.
class HitGetQiFighterVO final : public IHitGetQiVO {
 public:
  HitGetQiFighterVO(FighterMain* fighter, std::string id, SkillType skillType, int qi);

  FighterMain* fighter() const { return fighter_.get(); }
  const std::string& id() const { return id_; }
  const std::vector<std::string>& labels() const { return labels_; }
  int qi() const { return qi_; }
  void SetQi(int qi) { qi_ = qi; }
  bool isGettedQi() const { return isGettedQi_; }
  SkillType skillType() const { return skillType_; }

  void AddLabel(const std::string& label) override { labels_.push_back(label); }
  bool HasLabel(const std::string& label) const;
  void GetQi();
  void OnCDComplete() { isGettedQi_ = false; }
  void ClearHit() { isGettedQi_ = false; }

 private:
  Ref<FighterMain> fighter_;
  std::string id_;
  std::vector<std::string> labels_;
  int qi_;
  bool isGettedQi_ = false;
  SkillType skillType_;
};

class HitGetQiFighterCtrler final : public IHitGetQiCtrler {
 public:
  explicit HitGetQiFighterCtrler(FighterMain* fighter);

  HitGetQiFighterVO* CreatGetQiVO(const std::string& id, SkillType skillType, int qi = 100);
  HitGetQiFighterVO* GetHitGetQiVO(const std::string& id);
  IHitGetQiVO* GetIQiVO(const std::string& id) override { return GetHitGetQiVO(id); }
  void AddLabel(const std::string& id, const std::string& label) override;
  void Hit(const HitVO& hitVO);
  const std::vector<std::unique_ptr<HitGetQiFighterVO>>& getQiVOs() const { return getQiVOs_; }

 private:
  Ref<FighterMain> fighter_;
  std::vector<std::unique_ptr<HitGetQiFighterVO>> getQiVOs_;
};

// An attack object's link to one of its fighter's groups.
class HitGetQiAttackerVO final : public IHitGetQiVO {
 public:
  explicit HitGetQiAttackerVO(HitGetQiFighterVO* fighterVO) : fighterVO(fighterVO) {}
  HitGetQiFighterVO* fighterVO;  // owned by the fighter, which outlives its attack objects' round
  std::vector<std::string> labels;
  void AddLabel(const std::string& label) override { labels.push_back(label); }
};

class HitGetQiAttackerCtrler final : public IHitGetQiCtrler {
 public:
  explicit HitGetQiAttackerCtrler(FighterAttacker* attacker);

  HitGetQiAttackerVO* GetAndCreatHitGetQiVO(const std::string& id);
  HitGetQiAttackerVO* CreatGetQiVO(const std::string& id);
  IHitGetQiVO* GetIQiVO(const std::string& id) override { return GetAndCreatHitGetQiVO(id); }
  void AddLabel(const std::string& id, const std::string& label) override;
  void Hit(const HitVO& hitVO);

 private:
  Ref<FighterAttacker> attacker_;
  std::vector<std::unique_ptr<HitGetQiAttackerVO>> getQiVOs_;
};

}  // namespace rift
