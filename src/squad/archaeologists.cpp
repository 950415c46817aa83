/*
 * Gives two of the archaeologists behaviour of their own on top of the shared brain; the others
 * here differ in their constructor values alone. One keeps two targets, and turns for the second
 * as well when that one falls behind. The other repairs damaged cards within a cell of it while it
 * stands: a timed search picks a card and timed steps restore it, until a strike, a run order, a
 * knock-out or a despawn ends the work. Its repair flag lives in the wrench kit, which throws
 * nothing while the flag is set.
 */
#include "squad/archaeologists.h"

#include "battle/env_controller.h"
#include "core/layer_mask_manager.h"
#include "engine/animator.h"
#include "engine/describe.h"
#include "squad/close_kits.h"
#include "squad/guns.h"
#include "units/bearing.h"
#include "units/hp.h"

namespace tt {
namespace {

const Name kRepairAbove{"Repair_U"};
const Name kRepairAhead{"Repair_F"};

constexpr int kRepairChannel = 9;
/// Seconds of standing between two searches for a damaged card, and before the first of a later battle.
constexpr float kSearchPeriod = 1;
constexpr float kFirstSearch = 5;

}  // namespace

TT_DESCRIBE(Arc1_AI) {}
TT_DESCRIBE(Arc2_AI) {}
TT_DESCRIBE(Arc3_AI) {}
TT_DESCRIBE(Arc4_AI) {}
TT_DESCRIBE(Arc6_AI) {}

void Arc1_AI::SetChaseTargetsPos(const std::vector<NodeRef>& targets) {
  SetChaseTargetPos(targets.empty() ? nullptr : targets[0].Get());
  _secondTarget = targets.size() > 1 ? targets[1] : NodeRef();
}

void Arc1_AI::FacingTheTarget(const Node& target) {
  const Bearing first(node(), target.Position());
  // A quarter turn leaves an enemy on a diagonal on the other diagonal, and another would only undo it: an enemy
  // that its own turn put at exactly 45 degrees does not turn it again until one of them moves.
  const bool settled = first.angle == kQuarterTurnAngle && StillAsAtItsTurn(target);
  // A half turn needs more than 135 degrees: an enemy at exactly 135 gets a quarter turn, which
  // leaves it at 45, and one at 136 a turn about.
  if (first.angle >= kQuarterTurnAngle && !settled) {
    TurnToward(first, first.angle > kHalfTurnAngle);
    _lastTurn = {target.Position(), node().Position(), node().Forward()};
  }
  if (!_secondTarget) return;
  const Bearing second(node(), _secondTarget->Position());
  // An enemy straight behind has no side to turn to, so the side of the nearest enemy decides.
  // `first` dates from before the turn above, `second` from after it.
  const bool straightBehind = std::abs(second.side) <= 0.01f;
  if (second.front < Arc_1Attack::kBehind) TurnToward(straightBehind ? first : second, false);
}

bool Arc1_AI::StillAsAtItsTurn(const Node& target) const {
  return _lastTurn.targetAt == target.Position() && _lastTurn.at == node().Position() &&
         _lastTurn.facing == node().Forward();
}

void Arc1_AI::OnUnspawn() {
  Base::OnUnspawn();
  // A zero facing equals no real one, so a turn from an earlier battle cannot hold back one in the
  // next.
  _lastTurn = {};
}

TT_DESCRIBE(Arc5_AI) {
  TT_FIELD(_soundClip);
  TT_FIELD(_hpUpSound);
  TT_FIELD(_hpUpspark);
  TT_HANDLER(AnimEvent_SoundEffect);
}

Arc5_AI::Arc5_AI()
    : ArchaeologistAI({.speed = 4, .range = "ArcPlaneArea_2", .slowToTurn = true}), _RepairCheckTime(kSearchPeriod) {}

void Arc5_AI::Activate(const CardValues& card) {
  Base::Activate(card);
  card.LoadPeriod(MyConst::CardData_FiringRate, _RepairCardObjTime);
  card.Load(MyConst::CardData_SpecialValue, _RepairAbility);
}

void Arc5_AI::SetRun(bool run) {
  Base::SetRun(run);
  if (run) StopRepair();
}

void Arc5_AI::Stupor() {
  Base::Stupor();
  StopRepair();
}

void Arc5_AI::OnUnspawn() {
  Base::OnUnspawn();
  StopRepair();
  _RepairCheckTime.Start(kFirstSearch);
}

void Arc5_AI::AnimEvent_SoundEffect() { ChannelSound{kRepairChannel, _soundClip}.Play(); }

void Arc5_AI::Stand() {
  // A strike ends the repair. A repair under way skips the base class's step, and the search timer
  // runs down in neither case.
  if (WrenchKit().IsAct()) {
    StopRepair();
  } else if (WrenchKit().IsRepair()) {
    return Repair();
  } else if (_RepairCheckTime.Tick()) {
    _RepairCheckTime.Start(kSearchPeriod);
    if (CheckCardObj()) return;
  }
  Base::Stand();
}

bool Arc5_AI::CheckCardObj() {
  // Clearing both animation flags first leaves just one set when the work moves from a card above
  // to one beside it, and ends the repair when the search finds nothing.
  StopRepair();
  const Vec3 forward = node().Forward();
  const Vec3 right = node().Right();
  for (const Vec3 direction : {kUp, forward, right, -right, -forward}) {
    const std::optional<Hit> hit = CastRay(ChestOf(node()), direction, Board::kCell, LayerMaskManager::_CardObjMask);
    const HP* card = hit ? hit->node->Get<HP>() : nullptr;
    if (card == nullptr || !card->Damaged()) continue;
    _CardObj = hit->node;
    _RepairNewTime.Start(_RepairCardObjTime);
    WrenchKit().SetRepair(true);
    Rotating(direction);
    _MoveAinm->SetBool(direction == kUp ? kRepairAbove : kRepairAhead, true);
    return true;
  }
  return false;
}

void Arc5_AI::Repair() {
  if (!_CardObj) return StopRepair();
  if (!_RepairNewTime.Tick()) return;
  _RepairNewTime.Start(_RepairCardObjTime);
  HP& card = *_CardObj->Get<HP>();
  card.AddRatioHP(_RepairAbility);
  EnvController::_Instance->ShowEffectOn(_hpUpspark, card.node());
  ChannelSound{kRepairChannel, _hpUpSound}.Play();
  // A mended card leads straight to the next search, without waiting for the search timer.
  if (!card.Damaged()) CheckCardObj();
}

void Arc5_AI::StopRepair() {
  _CardObj = {};
  WrenchKit().SetRepair(false);
  _MoveAinm->SetBool(kRepairAbove, false);
  _MoveAinm->SetBool(kRepairAhead, false);
}

Arc_5Attack& Arc5_AI::WrenchKit() const { return *As<Arc_5Attack>(_attack); }

}  // namespace tt
