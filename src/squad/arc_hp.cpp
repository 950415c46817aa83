#include "squad/arc_hp.h"

#include "engine/describe.h"
#include "engine/model_view.h"
#include "squad/archaeologist_ai.h"

namespace tt {
namespace {

constexpr Color kBlinkColor{5, 0.45f, 0.4f};  // Far brighter than white, so that dark and teal clothes redden too.
constexpr double kBlinkPeriod = 0.3;
constexpr float kLastChanceTime = 1;

/// Seconds of invulnerability after a hit, a negative change: 1, and half a second more for each full 10 that the hit
/// passes, up to 3. The hit itself is never negated: the least int has no positive.
float ReturnColodTime(int hit) { return 1 + 0.5f * static_cast<float>(std::min(-(hit + 1) / 10, 4)); }

}  // namespace

TT_DESCRIBE(ArcHP) {}

void ArcHP::ChangeHP(int change, MyConst::AttackType type) {
  if (!_alive || (change < 0 && _HitColdtime.Running())) return;
  if (change < 0) _HitColdtime.Start(ReturnColodTime(change));
  change = Modified(change, type);
  if (change <= -NowHP() && change > -MaxHP() && NowHP() > MaxHP() / 2) {
    change = 1 - NowHP();
    _HitColdtime.Start(kLastChanceTime);
  }
  const bool knockedOut = TakeChange(change);
  if (knockedOut) node().Get<ArchaeologistAI>()->Stupor();
  MyConst::ArcHPChangeHP.Raise(ID(), Share(), _HitColdtime.Left());
  if (knockedOut) OnUnspawn();
}

void ArcHP::Update() {
  _HitColdtime.Tick();
  ShowRad(_HitColdtime.Running() && std::fmod(TheWorld().Time(), kBlinkPeriod) <= kBlinkPeriod / 2);
}

void ArcHP::OnUnspawn() {
  ShowRad(false);
  _HitColdtime.Clear();
  Base::OnUnspawn();
}

void ArcHP::ShowRad(bool red) {
  if (red == std::exchange(_ShowRad, red)) return;
  node().Get<ModelView>()->GetMaterial().Set(MaterialKey::Tint, red ? kBlinkColor : Color{});
}

}  // namespace tt
