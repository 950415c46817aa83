/*
 * Plays one battle to its end and reports how it went. Frames go through one lambda that first
 * runs the game and then lets the referee look; the autoplayer's finger gets the same lambda, so
 * frames run within a gesture are watched too. Events from the game settle the outcome and close
 * the record, while the periodic looks gather waves, health and the hash, and can call the battle
 * off themselves.
 */
#include "bot/referee.h"

#include <bit>

#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "bot/autoplayer.h"
#include "units/hp.h"

namespace tt {
namespace {

using Outcome = BattleRecord::Outcome;

// In seconds of game time.
constexpr double kLongestLull = 180;
constexpr double kLongestWave = 600;
constexpr double kLookPeriod = 0.25;

/// Watches a battle, and keeps its record.
class Referee : public Listener {
 public:
  Referee() {
    MyConst::MissonComplete.Subscribe(this, [this] { Decide(Outcome::Won); });
    MyConst::MissonFail.Subscribe(this, [this] { Decide(Outcome::Lost); });
    MyConst::LevelFinish.Subscribe(this, [this] { _closed = true; });
    GameController::_Instance->SetCardPosOK.Subscribe(this, [this] { ++_record.cardsPlaced; });
    _record.allWaves = _level.MonsterBatch();
  }

  void Watch() {
    if (!_level.Fighting() || Now() < _nextLook) return;
    _nextLook = Now() + kLookPeriod;
    // With 10 waves in the level and 7 left, 3 have begun. Only a change in that number restarts
    // the clock that `kLongestWave` is held against.
    if (const int waves = _level.MonsterBatch() - _level.LeftMonsterBatch(); waves != _record.waves) {
      _record.waves = waves;
      _waveBegan = Now();
    }
    WatchEnemies();
    WatchSquad();
    // Returning here keeps the next check from calling the battle off a second time, which would
    // overwrite the outcome and list the stragglers twice.
    if (Lull() > kLongestLull) return CallOff(Outcome::Stalled);
    if (Now() - _waveBegan > kLongestWave) CallOff(Outcome::Lost);
  }

  [[nodiscard]] float Lull() const { return static_cast<float>(Now() - _lastHurt); }
  [[nodiscard]] bool Over() const { return _closed; }

  [[nodiscard]] BattleRecord Record() const {
    BattleRecord record = _record;
    record.goldPickedUp = _level.IncomeGold();
    return record;
  }

 private:
  struct Seen {
    NodeRef enemy;
    int health = 0;
  };

  static double Now() { return TheWorld().Time(); }

  void WatchEnemies() {
    // Compares with the previous look, so it must run before the list is rebuilt. An enemy that is
    // gone counts as hurt, as does a fall from 50 to 40, but not a rise from 40 to 45. An empty
    // list also restarts the lull, so pauses between waves are no stall.
    const auto hurt = [](const Seen& seen) { return !seen.enemy || seen.enemy->Get<HP>()->NowHP() < seen.health; };
    if (_enemies.empty() || std::ranges::any_of(_enemies, hurt)) _lastHurt = Now();
    _enemies.clear();
    for (Node* enemy : _level.LiveMonster_E) {
      _enemies.push_back({enemy, enemy->Get<HP>()->NowHP()});
      Note(*enemy);
    }
  }

  void WatchSquad() {
    float health = 0;
    for (const Node* member : _level._AllArcInScenes) {
      // Divided by the full squad size, so a member missing from the list lowers the sum instead
      // of being averaged away.
      health += member->Get<HP>()->Share() / Battlefield::kSquadSize;
      Note(*member);
    }
    _record.lowestHealth = std::min(_record.lowestHealth, health);
  }

  void Note(const Node& unit) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    const Vec3 at = unit.Position();
    for (const float value : {at.x, at.y, at.z, static_cast<float>(unit.Get<HP>()->NowHP())}) {
      _record.hash = (std::rotl(_record.hash, 5) ^ std::bit_cast<std::uint32_t>(value)) * kPrime;
    }
  }

  // Looks at the squad once more, so that the lowest health takes in the last moment. It does not
  // end the battle: that takes `LevelFinish` or `CallOff`.
  void Decide(Outcome outcome) {
    WatchSquad();
    _record.outcome = outcome;
    _record.seconds = Now() - _began;
    _record.standing = static_cast<int>(_level._SoberArchaeologists.size());
  }

  void CallOff(Outcome outcome) {
    Decide(outcome);
    for (const Seen& seen : _enemies) {
      _record.stragglers.push_back({seen.enemy->GetName().Text(), seen.enemy->Position(), seen.health});
    }
    _closed = true;
  }

  const EnvController& _level = *EnvController::_Instance;
  BattleRecord _record;
  std::vector<Seen> _enemies;
  bool _closed = false;
  // The two clocks below start from this value, so it must stay declared before them.
  double _began = Now();
  double _waveBegan = _began;
  double _lastHurt = _began;
  double _nextLook = 0;
};

}  // namespace

const char* BattleRecord::OutcomeName() const {
  return outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "stalled";
}

BattleRecord PlayBattle(const PlayOptions& options) {
  Referee referee;
  const auto frame = [&] {
    options.frame();
    referee.Watch();
  };
  frame();
  std::optional<Autoplayer> player;
  if (!options.idle) player.emplace(Finger(1, frame), options.seed);
  while (!referee.Over()) {
    if (player) player->Play(referee.Lull());
    frame();
  }
  return referee.Record();
}

}  // namespace tt
