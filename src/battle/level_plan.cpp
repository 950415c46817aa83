/*
 * Derives a level's map, rating, waves and monsters from the chosen level or medal.
 * `LevelPlan::For` fills the plan once, and the other plan methods answer for single waves from
 * it. A `MonsterMix` draws by thresholds if it has them, and evenly if not.
 */
#include "battle/level_plan.h"

#include <algorithm>

#include "core/card_data.h"
#include "engine/log.h"
#include "engine/random.h"

namespace tt {
namespace {

constexpr int kLevelsPerRating = 9;
constexpr int kFamilySize = CardData::kFamilySize;
constexpr int kMonsterCount = kThemeCount * kFamilySize;
constexpr int kMonsterIdBase = CardData::kFirstMonsterId - 1;
constexpr int kCertain = 100;

constexpr int kMedalWaves = 70;
constexpr int kMedalWaveCap = 20;
/// Medals count through the single monsters, then the themes, then this one; any beyond it is for the elite.
constexpr int kEveryMonsterMedal = kMonsterCount + kThemeCount + 1;
constexpr int kFirstEliteTier = 4;

constexpr int kOpeningWaves = 3;
constexpr int kOpeningWaveSize = 7;

/// `number` counted round and round from 1 to `count`.
int Cycle(int number, int count) { return (number + count - 1) % count + 1; }

MonsterMix ThemeMix(int theme) { return MonsterMix::Weighted(CardData::MonsterMix(theme)); }

/// Of every family, the monsters from that tier up.
MonsterMix FromTier(int lowestTier) {
  std::vector<int> ids;
  for (int monster = 1; monster <= kMonsterCount; ++monster) {
    if (Cycle(monster, kFamilySize) >= lowestTier) ids.push_back(kMonsterIdBase + monster);
  }
  return MonsterMix::Even(std::move(ids));
}

MonsterMix MedalMix(int medal) {
  if (medal <= kMonsterCount) return MonsterMix::Even({kMonsterIdBase + medal});
  if (medal < kEveryMonsterMedal) return ThemeMix(medal - kMonsterCount);
  return FromTier(medal == kEveryMonsterMedal ? 1 : kFirstEliteTier);
}

}  // namespace

MonsterMix MonsterMix::Weighted(const std::vector<MixEntry>& entries) {
  MonsterMix mix;
  for (const auto& [id, threshold] : entries) {
    mix._ids.push_back(id);
    mix._thresholds.push_back(threshold);
  }
  return mix;
}

MonsterMix MonsterMix::Even(std::vector<int> ids) {
  MonsterMix mix;
  mix._ids = std::move(ids);
  return mix;
}

int MonsterMix::Draw(RandomStream& random) const {
  if (_thresholds.empty()) return DrawBoss(random);
  const int roll = random.Int(1, kCertain + 1);
  // Thresholds are cumulative and must ascend: with 50, 80 and 100, a roll of 65 takes the second
  // monster. A roll above them all falls to the last.
  const auto band = std::ranges::find_if(_thresholds, [roll](int threshold) { return roll <= threshold; });
  return band == _thresholds.end() ? _ids.back() : _ids[band - _thresholds.begin()];
}

// Ignores the thresholds, so each listed monster is equally likely; an empty mix gives 0.
int MonsterMix::DrawBoss(RandomStream& random) const { return _ids.empty() ? 0 : random.Pick(_ids); }

LevelPlan LevelPlan::For(const LevelChoice& choice) {
  LevelPlan plan;
  if (choice.isMedal) {
    plan.map = Cycle(choice.mapId, kMapCount);
    plan.rating = kTopRating;
    plan.waves = kMedalWaves;
    plan.waveCap = kMedalWaveCap;
    plan.monsters = MedalMix(choice.medalId);
    plan.magnification = CardData::GetEnemyMagnification(choice.medalId);
  } else {
    const int theme = Cycle(choice.level, kThemeCount);
    plan.map = Cycle(choice.level, kMapCount);
    // Levels 1 to 9 have rating 0, and level 10 has rating 1, 26 waves and a cap of 8.
    plan.rating = (choice.level - 1) / kLevelsPerRating;
    plan.waves = choice.level / 3 + 23;
    plan.waveCap = choice.level / kLevelsPerRating + kOpeningWaveSize;
    plan.monsters = ThemeMix(theme);
    plan.magnification = CardData::GetEnemyMagnification(kMonsterCount + theme);
  }
  // Integer division rounds down: 26 waves put bosses in waves 6, 15 and 26, and 70 waves in 17,
  // 42 and 70.
  plan.bossWaves = {plan.waves / 4, plan.waves * 3 / 5, plan.waves};
  LogDebug("Enemy magnification: {}", plan.magnification);
  return plan;
}

bool LevelPlan::IsBossWave(int wave) const { return std::ranges::find(bossWaves, wave) != bossWaves.end(); }

int LevelPlan::WaveSize(int wave) const {
  // Waves 1 to 3 have 7 monsters, wave 4 has 8, and so on up to the cap. The cap must not be below
  // 7, as `std::clamp` needs ordered bounds.
  return std::clamp(wave + kOpeningWaveSize - kOpeningWaves, kOpeningWaveSize, waveCap);
}

// Three steps of rating add one boss: boss wave 1 at rating 4 gives 1 + 1 + 1 = 3.
int LevelPlan::BossCount(int bossWave) const { return bossWave + rating / 3 + 1; }

}  // namespace tt
