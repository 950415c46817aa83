/*
 * Works out what a won level pays and writes the win to the save data. Settle first records the
 * medal or the level, which yields the bonus, then adds the total to the gold. Text reports the
 * sum through the same Total, so the panel and the save agree.
 */
#include "battle/settlement.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/level_plan.h"
#include "core/file_manager.h"
#include "core/my_const.h"

namespace tt {
namespace {

constexpr int kNewMedalBonus = 5000;
constexpr int kRepeatMedalBonus = 1000;
constexpr float kFirstLevelBonus = 200;
constexpr float kBonusPerLevel = 22.5f;
constexpr int kCasualtyPenalty = 500;

/// Both give the bonus for the win.
int RecordMedal(int map, int medal) {
  constexpr auto kHas = FileManager::_MedalAttribute::_MedalIsHas;
  // The flag is tested before it is set, or a first win would be paid as a repeat and left out of
  // the count.
  if (FileManager::LoadFlag_Medal(map, medal, kHas)) return kRepeatMedalBonus;
  FileManager::WriteInXML_Medal(map, medal, kHas, "1");
  const int won = FileManager::LoadInt_Normal(MyConst::AllMapMedals, kMapCount * kMedalCount);
  FileManager::WriteInXML_Normal(MyConst::AllMapMedals, won + 1);
  return kNewMedalBonus;
}

int RecordLevel(int level) {
  const int highest = FileManager::LoadInt_Normal(MyConst::AlreadyLevel, kLevelCount);
  // Replaying an earlier level must not lower the highest one reached.
  FileManager::WriteInXML_Normal(MyConst::AlreadyLevel, std::max(highest, level));
  FileManager::WriteInXML_Normal(MyConst::LastLevel, level + 1);
  // Level 1 pays 200, level 2 pays 222 because the half is cut off, and level 3 pays 245.
  return static_cast<int>(static_cast<float>(level - 1) * kBonusPerLevel + kFirstLevelBonus);
}

}  // namespace

Settlement Settlement::Settle(const LevelChoice& choice, int income, int turretPenalty, int knockedOut) {
  const int bonus = choice.isMedal ? RecordMedal(choice.mapId, choice.medalId) : RecordLevel(choice.level);
  const Settlement settlement{income, bonus, turretPenalty, knockedOut * kCasualtyPenalty};
  FileManager::AddGold(settlement.Total());
  return settlement;
}

// Penalties are held as positive numbers and taken off here: 300 + 222 - 100 - 500 is -78, which
// pays 0.
int Settlement::Total() const { return std::max(0, income + bonus - turretPenalty - casualtyPenalty); }

std::string Settlement::Text() const {
  return fmt::format("{}\n{}\n{}\n{}/{}", income, bonus, -turretPenalty, -casualtyPenalty, Total());
}

}  // namespace tt
