/*
 * Ties ability objects to their concrete classes at run time through one shared list of kinds.
 * Static initialisers append entries with `AblityKinds::Add`; copying, naming and making then
 * search that list by dynamic type or by name. Run-dependent questions go through
 * `AdventureData::Current()`, so without a run no ability counts as already owned.
 */
#include "progression/abilities/ablity.h"

#include <fmt/format.h>

#include <cmath>

#include "foundation/global_data.h"
#include "progression/adventure/adventure_data.h"
#include "progression/items/item_database.h"

namespace rift {

bool Ablity::IsHasSameAblity() const {
  AdventureData* run = Data();
  return run && run->ablityCtrler.IsHasAblity(typeid(*this));
}

std::shared_ptr<Ablity> Ablity::Copy() const {
  const AblityKinds::Kind* kind = AblityKinds::Find(typeid(*this));
  // An unregistered class is copied as a plain `Ablity`, which loses its own fields and overrides.
  return kind ? kind->copy(*this) : std::make_shared<Ablity>(*this);
}

std::string Ablity::ClassName() const {
  const AblityKinds::Kind* kind = AblityKinds::Find(typeid(*this));
  return kind ? kind->name : "Ablity";
}

AdventureData* Ablity::Data() { return AdventureData::Current(); }

ItemDatabase* Ablity::Database() { return ItemDatabase::I(); }

std::vector<AblityKinds::Kind>& AblityKinds::kinds() {
  // A local static exists before its first use, so initialisers in other source files may append
  // in whatever order they run.
  static std::vector<Kind> all;
  return all;
}

const AblityKinds::Kind* AblityKinds::Find(std::type_index type) {
  for (auto& kind : kinds())
    if (kind.type == type) return &kind;
  return nullptr;
}

const AblityKinds::Kind* AblityKinds::Find(const std::string& name) {
  for (auto& kind : kinds())
    if (kind.name == name) return &kind;
  return nullptr;
}

std::shared_ptr<Ablity> AblityKinds::Make(std::type_index type) {
  const Kind* kind = Find(type);
  return kind ? kind->make() : nullptr;
}

std::shared_ptr<Ablity> AblityKinds::Make(const std::string& name) {
  const Kind* kind = Find(name);
  return kind ? kind->make() : nullptr;
}

// The bare base stays readable, for lists written before the classes existed.
static const bool ablityRegistered [[maybe_unused]] = RegisterRecordClass<Ablity>("Ablity");
static const bool placeholderRegistered [[maybe_unused]] = AblityKinds::Add<Ablity_已获得全部>("Ablity_已获得全部");

// `nearbyint` settles halves to the even number by default: 0.125 gives 12.5 and then "12".
std::string WholePercent(float share) { return fmt::format("{}", std::lround(std::nearbyint(share * 100))); }

}  // namespace rift
