/*
 * Turns a fighter's synchronised fields into bytes and back. WriteLevel and ReadLevel mirror each
 * other: both walk the fields in one fixed order and handle those whose bit is in the mask and in
 * the level, so a field added to one must be added to the other at the same place. The full state
 * runs them once with every bit set and carries no mask; a change message runs them once per
 * level. Writer and Reader hold the byte format, and Reader's ok flag carries a failure through to
 * the result.
 */
#include "fighter/net/fighter_sync.h"

#include <bit>
#include <cstring>

#include "fighter/fighter_main.h"
#include "fighter/net/fighter_net.h"

namespace rift {

namespace {

// The three levels share no bit and together cover bits 0 to 24 (0 to 5, 6 to 10, 11 to 24), so a
// change message holds a changed field once.
constexpr uint64_t kSpriteBits = 0x3F;
constexpr uint64_t kBodyBits = 0x7C0;
constexpr uint64_t kFighterBits = 0x1FFF800;

}  // namespace

class FighterSync::Writer {
 public:
  std::vector<uint8_t> bytes;
  // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02.
  // The do-while gives 0 a byte of its own.
  void U64(uint64_t v) {
    do {
      uint8_t b = v & 0x7F;
      v >>= 7;
      bytes.push_back(static_cast<uint8_t>(b | (v ? 0x80 : 0)));
    } while (v);
  }
  // Signed ints zig-zag, so small negatives stay short.
  void Int(int32_t v) { U64((static_cast<uint64_t>(static_cast<uint32_t>(v)) << 1) ^ (v < 0 ? ~0ull : 0)); }
  // The exact bit pattern goes out lowest byte first, whatever the machine's own order: 1.0 is 00
  // 00 80 3F.
  void Float(float v) {
    uint32_t u = std::bit_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  void Bool(bool v) { bytes.push_back(v ? 1 : 0); }
  void Vec(glm::vec3 v) { Float(v.x), Float(v.y), Float(v.z); }
};

class FighterSync::Reader {
 public:
  explicit Reader(std::span<const uint8_t> data) : data_(data) {}
  // Once false it stays false: Has then refuses further reads, at_ stands still and the reads
  // return 0 or false.
  bool ok = true;
  uint64_t U64() {
    uint64_t v = 0;
    // A 64-bit value needs ten bytes at most; a tenth byte that still announces another fails the
    // message.
    for (int shift = 0; shift < 64; shift += 7) {
      if (!Has(1)) return 0;
      uint8_t b = data_[at_++];
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    ok = false;
    return 0;
  }
  int32_t Int() {
    uint64_t z = U64();
    // The lowest bit is the sign: when it is set, the remaining bits are flipped. 6 gives 3, and 5
    // gives 2 flipped, which is -3.
    return static_cast<int32_t>(static_cast<uint32_t>(z >> 1) ^ static_cast<uint32_t>(-(z & 1)));
  }
  float Float() {
    if (!Has(4)) return 0;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(data_[at_++]) << (8 * i);
    return std::bit_cast<float>(u);
  }
  bool Bool() { return Has(1) && data_[at_++] != 0; }
  glm::vec3 Vec() {
    float x = Float(), y = Float(), z = Float();
    return {x, y, z};
  }

 private:
  bool Has(size_t n) {
    if (at_ + n > data_.size()) ok = false;
    return ok;
  }
  std::span<const uint8_t> data_;
  size_t at_ = 0;
};

// Writes the fields of one level in change-bit order.
void FighterSync::WriteLevel(const FighterMain& f, Writer& io, uint64_t mask, uint64_t levelBits) {
  auto want = [&](uint64_t bit) { return (mask & bit & levelBits) != 0; };
  {
    if (want(kSyncPlayer)) io.U64(FighterNet::PlayerNetId(f.player.get()));
    if (want(kSyncY)) io.Float(f.y_);
    if (want(kSyncZ)) io.Float(f.z_);
    if (want(kSyncDirect)) io.Int(f.direct_);
    if (want(kSyncVelocity)) io.Vec(f.velocity_);
    if (want(kSyncDamping)) io.Vec(f.damping_);
    if (want(kSyncSpeed)) io.Float(f.speed_);
    if (want(kSyncPowerMultiplier)) io.Float(f.powerMultiplier_);
    if (want(kSyncDefenseMultiplier)) io.Float(f.defenseMultiplier_);
    if (want(kSyncCritRate)) io.Float(f.critRate_);
    if (want(kSyncCritMultiplier)) io.Float(f.critMultiplier_);
    if (want(kSyncHp)) io.Int(f.hp_);
    if (want(kSyncHpMax)) io.Int(f.hpMax_);
    if (want(kSyncShield)) io.Int(f.shield_);
    if (want(kSyncQi)) io.Float(f.qi_);
    if (want(kSyncQiMax)) io.Float(f.qiMax_);
    if (want(kSyncEnergy)) io.Float(f.energy_);
    if (want(kSyncEnergyMax)) io.Int(f.energyMax_);
    if (want(kSyncFighterArmor)) {
      io.U64(f.fighterArmor_.size());
      for (int a : f.fighterArmor_) io.Int(a);
    }
    if (want(kSyncActionState)) io.Int(f.actionState_);
    if (want(kSyncGrabTime)) io.Float(f.grabTime_);
    if (want(kSyncGrabType)) io.Int(f.grabType_);
    if (want(kSyncBallTime)) io.Bool(f.ballTime_);
    if (want(kSyncHurtProtection)) io.Float(f.hurtProtection_);
    if (want(kSyncProtectTime)) io.Float(f.protectTime_);
  }
}

std::vector<uint8_t> FighterSync::WriteFullState(const FighterMain& fighter) {
  Writer w;
  WriteLevel(fighter, w, ~0ull, ~0ull);
  // Moved, because a member of a local would otherwise be copied on return.
  return std::move(w.bytes);
}

std::vector<uint8_t> FighterSync::WriteChanges(const FighterMain& fighter, uint64_t mask) {
  Writer w;
  for (uint64_t level : {kSpriteBits, kBodyBits, kFighterBits}) {
    // The mask goes before each block, even one with no changed field: mask 0 gives three zero
    // bytes.
    w.U64(mask);
    WriteLevel(fighter, w, mask, level);
  }
  return std::move(w.bytes);
}

// Reads the fields of one level in change-bit order; a field is stored only once it was read whole.
bool FighterSync::ReadLevel(FighterMain& f, Reader& r, uint64_t mask, uint64_t levelBits) {
  auto want = [&](uint64_t bit) { return (mask & bit & levelBits) != 0; };
  // The value is read before this body runs, so r.ok already tells whether that read succeeded; a
  // failed one leaves the old value in place.
  auto store = [&](auto& field, auto value) {
    if (r.ok) field = value;
  };
  if (want(kSyncPlayer)) {
    uint64_t id = r.U64();
    if (r.ok) f.player = FighterNet::PlayerByNetId(static_cast<uint32_t>(id));
  }
  if (want(kSyncY)) store(f.y_, r.Float());
  if (want(kSyncZ)) store(f.z_, r.Float());
  if (want(kSyncDirect)) store(f.direct_, r.Int());
  if (want(kSyncVelocity)) store(f.velocity_, r.Vec());
  if (want(kSyncDamping)) store(f.damping_, r.Vec());
  if (want(kSyncSpeed)) store(f.speed_, r.Float());
  if (want(kSyncPowerMultiplier)) store(f.powerMultiplier_, r.Float());
  if (want(kSyncDefenseMultiplier)) store(f.defenseMultiplier_, r.Float());
  if (want(kSyncCritRate)) store(f.critRate_, r.Float());
  if (want(kSyncCritMultiplier)) store(f.critMultiplier_, r.Float());
  if (want(kSyncHp)) store(f.hp_, r.Int());
  if (want(kSyncHpMax)) store(f.hpMax_, r.Int());
  if (want(kSyncShield)) store(f.shield_, r.Int());
  if (want(kSyncQi)) store(f.qi_, r.Float());
  if (want(kSyncQiMax)) store(f.qiMax_, r.Float());
  if (want(kSyncEnergy)) store(f.energy_, r.Float());
  if (want(kSyncEnergyMax)) store(f.energyMax_, r.Int());
  if (want(kSyncFighterArmor)) {
    uint64_t n = r.U64();
    std::vector<int> armour;
    // The count comes from the message, so the loop also stops at the first failed read. The list
    // is built aside and moved in whole; an empty one leaves the fighter's armour as it was.
    for (uint64_t i = 0; r.ok && i < n; ++i) armour.push_back(r.Int());
    if (r.ok && !armour.empty()) f.fighterArmor_ = std::move(armour);
  }
  if (want(kSyncActionState)) store(f.actionState_, r.Int());
  if (want(kSyncGrabTime)) store(f.grabTime_, r.Float());
  if (want(kSyncGrabType)) store(f.grabType_, r.Int());
  if (want(kSyncBallTime)) store(f.ballTime_, r.Bool());
  if (want(kSyncHurtProtection)) store(f.hurtProtection_, r.Float());
  if (want(kSyncProtectTime)) store(f.protectTime_, r.Float());
  return r.ok;
}

bool FighterSync::ReadFullState(FighterMain& fighter, std::span<const uint8_t> data) {
  Reader r(data);
  return ReadLevel(fighter, r, ~0ull, ~0ull);
}

bool FighterSync::ReadChanges(FighterMain& fighter, std::span<const uint8_t> data) {
  Reader r(data);
  for (uint64_t level : {kSpriteBits, kBodyBits, kFighterBits}) {
    uint64_t mask = r.U64();
    // Fields stored before the failure keep their new values, so false does not mean an unchanged
    // fighter.
    if (!r.ok || !ReadLevel(fighter, r, mask, level)) return false;
  }
  return true;
}

}  // namespace rift
