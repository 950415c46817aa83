#pragma once

#include <array>
#include <vector>

namespace tt {

class RandomStream;
struct MixEntry;

/// What the player chose to play.
struct LevelChoice {
  /// 1 to 81; for a medal challenge, its map.
  int level = 1;
  bool isMedal = false;
  int mapId = 0;
  int medalId = 0;
};

/// The monsters of a level, and how often each comes.
class MonsterMix {
 public:
  /// A draw above the last threshold takes the last monster.
  static MonsterMix Weighted(const std::vector<MixEntry>& entries);
  /// Each of `ids` as often as any other.
  static MonsterMix Even(std::vector<int> ids);

  [[nodiscard]] const std::vector<int>& Ids() const { return _ids; }
  /// These two give 0 for an empty mix. Bosses are drawn evenly, whatever the weights.
  [[nodiscard]] int Draw(RandomStream& random) const;
  [[nodiscard]] int DrawBoss(RandomStream& random) const;

 private:
  std::vector<int> _ids;
  std::vector<int> _thresholds;  // Rising to 100, one for each id; none in an even mix.
};

/// Everything about a battle that follows from the choice of level.
struct LevelPlan {
  static LevelPlan For(const LevelChoice& choice);

  /// Waves count from 1, boss waves included.
  [[nodiscard]] bool IsBossWave(int wave) const;
  [[nodiscard]] int WaveSize(int wave) const;
  /// How many bosses the first, second or third boss wave brings.
  [[nodiscard]] int BossCount(int bossWave) const;

  int map = 1;
  int rating = 0;
  int waves = 0;
  int waveCap = 0;
  std::array<int, 3> bossWaves{};
  /// The factor that the enemies' hit points reach at the last wave.
  float magnification = 1;
  MonsterMix monsters;
};

}  // namespace tt
