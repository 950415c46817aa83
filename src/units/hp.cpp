/*
 * Keeps a unit's hit points from `Activate` to `OnUnspawn`, and reshapes a hit before it counts. A
 * change goes through `Modified`, which applies defence and then fire, and on to `TakeChange`,
 * which stores it through `SetHP` and reports the end. Defence and burning each run as one routine
 * beside this, and a repeated call renews the countdown that the routine watches.
 */
#include "units/hp.h"

#include <array>
#include <cmath>
#include <limits>

#include "battle/env_controller.h"
#include "engine/describe.h"
#include "units/sides.h"
#include "units/unit_look.h"

namespace tt {
namespace {

const Pooled kBar{"HP"};
const Pooled kBossBar{"HP_Boss"};
const Pooled kDefenseBall{"DefenseBall"};
const Pooled kBurning{"Burn_Hit"};

constexpr float kBarHeight = 2.8f;
/// The defence grade that would leave nothing of a hit.
constexpr int kFullDefense = 10;
/// Seconds for which a unit burns after a flame, and between two rises of its fire grade.
constexpr float kBurnTime = 2.5f;
constexpr float kFireGradeTime = 1;
/// What a flame is multiplied by, from fire grade 1 up.
constexpr std::array kFireFactors{1.f, 1.2f, 1.5f, 2.f, 2.5f};

}  // namespace

TT_DESCRIBE(HP) { TT_FIELD(_hpPosLevel); }

HP::HP() : DefenseEffect(kDefenseBall, kUp), _FireEffects(kBurning) {}

void HP::Activate(const CardValues& card) {
  if (card.IsRated() && card.Id() == 0) return;
  const int maximum = card.Int(MyConst::CardData_HP).value_or(0);
  // Integer division drops the half: an enemy with a rated 75 starts at 37.
  Fill(card.Id(), card.IsRated() && IsEnemy(node()) ? maximum / 2 : maximum);
}

void HP::Fill(int id, int maximum, bool boss) {
  Id = id;
  _alive = true;
  ReturnBar();
  if (auto* bar = (boss ? kBossBar : kBar).Spawn<HitPointBar>(EnvController::_Instance->_UIPool, kZero)) {
    const auto* look = node().Get<UnitLook>();
    // At the default level of 3 this is 2.8 * 1.3 = 3.64, before the look's scale.
    const float height = kBarHeight * (1 + static_cast<float>(_hpPosLevel) / 10);
    bar->Follow(node(), id, height * (look != nullptr ? look->Scale() : 1));
    hpTransform = &bar->node();
  }
  SetHP(maximum, maximum);
}

void HP::OnUnspawn() {
  _alive = false;
  // The bar goes back first, so that `SetHP` finds none to draw the zeros on.
  ReturnBar();
  SetHP(0, 0);
  StopDefending();
  StopBurning();
}

void HP::ReturnBar() { ObjectPool::Unspawn(std::exchange(hpTransform, {}).Get()); }

float HP::Share() const { return Fraction(static_cast<float>(nowhp), static_cast<float>(maxhp)); }

void HP::SetHP(std::int64_t now, int maximum) {
  maxhp = maximum;
  nowhp = static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(now, 0), maximum));
  if (hpTransform) hpTransform->Get<HitPointBar>()->Show(Share());
}

// With 30 left, a change of -50 stores 0 and returns true; the next hit finds `_alive` false and
// returns false, so the caller handles one death.
bool HP::TakeChange(int change) {
  if (!_alive) return false;
  if (change < 0) ++EnvController::_Instance->_woundCount;
  SetHP(std::int64_t{nowhp} + change, maxhp);
  _alive = nowhp > 0;
  if (auto* look = change < 0 && _alive ? node().Get<UnitLook>() : nullptr) look->Flash();
  return !_alive;
}

void HP::AddRatioHP(int percent) {
  const float amount = static_cast<float>(percent) * (static_cast<float>(maxhp) / 100);
  ChangeHP(TruncatedChange(amount), MyConst::AttackType::Normal);
}

// Defence comes before fire. A flame of -100 against grade 3 becomes -70, and at fire grade 3 that
// times 1.5 is -105.
int HP::Modified(int change, MyConst::AttackType type) {
  if (change >= 0 || !_alive) return change;
  if (IsStrengthen()) change = DamageCalculation(change);
  if (type != MyConst::AttackType::Flame) return change;
  FireAttack();
  return FireDamageCalculation(change);
}

// A hit costs at least 1 however high the grade: -3 at grade 8 gives -0.6, which truncates to 0
// and is then held at -1.
int HP::DamageCalculation(int change) const {
  const float cut = static_cast<float>(change) / kFullDefense * static_cast<float>(kFullDefense - _StrengthenGrade);
  return std::min(TruncatedChange(cut), -1);
}

// Grade and time are kept apart: grade 2 with 10 seconds left, then grade 4 for 3 seconds, gives
// grade 4 for 10 seconds.
void HP::DefenseStrengthen(int grade, int seconds) {
  if (!node().Active()) return;
  _StrengthenGrade = std::max(_StrengthenGrade, grade);
  _StrengthenTime.Start(std::max(_StrengthenTime.Left(), static_cast<float>(seconds)));
  if (!_defending.Running()) _defending = StartRoutine(Defend());
}

Routine HP::Defend() {
  DefenseEffect.Attach(node());
  co_await _StrengthenTime.Elapse();
  StopDefending();
}

void HP::StopDefending() {
  _StrengthenTime.Clear();
  _StrengthenGrade = 0;
  DefenseEffect.Detach();
}

// The grade counts from 1 and the array from 0. `Burn` caps the grade at the array's size and
// `StopBurning` resets it to 1, which keeps the index in range.
int HP::FireDamageCalculation(int change) const {
  return TruncatedChange(static_cast<float>(change) * kFireFactors[_FireGrade - 1]);
}

void HP::FireAttack() {
  _FireTime.Start(kBurnTime);
  if (!_burning.Running()) _burning = StartRoutine(Burn());
}

// Burning does no harm of its own: it only makes the next flames worse.
Routine HP::Burn() {
  _FireEffects.Attach(node());
  Countdown gradeTime(kFireGradeTime);
  // The grade rises once a second while flames keep renewing `_FireTime`, so the factor reaches
  // 2.5 after about 4 seconds. A gap of 2.5 seconds ends the loop and the grade falls back to 1.
  for (_FireTime.Tick(); IsBurning(); _FireTime.Tick()) {
    if (gradeTime.Tick()) {
      gradeTime.Start(kFireGradeTime);
      _FireGrade = std::min(_FireGrade + 1, static_cast<int>(kFireFactors.size()));
    }
    co_await NextStep();
  }
  StopBurning();
}

void HP::StopBurning() {
  _FireTime.Clear();
  _FireGrade = 1;
  _FireEffects.Detach();
}

// Casting NaN or a value outside int is undefined, so both are dealt with before the cast. NaN
// needs its own test because it fails both comparisons.
int TruncatedChange(float change) {
  constexpr float kPastInt = 2147483648.f;  // 2 to the 31st: one past the largest int, and the size of the least
  if (std::isnan(change)) return 0;
  if (change >= kPastInt) return std::numeric_limits<int>::max();
  if (change <= -kPastInt) return std::numeric_limits<int>::min();
  return static_cast<int>(change);
}

}  // namespace tt
