/*
 * Turns a snapshot of the battle into at most one action per look. Play takes the snapshot, feeds
 * the traffic record and calls Act, which tries its helpers in order until one returns true. The
 * helpers choose a card through Ready or NextInvestment and end in Build, Drop or Give, which work
 * the touch gestures. Rests on the slots and the hunt and spread deadlines, both in game time,
 * keep a step from being repeated at once.
 */
#include "bot/autoplayer.h"

#include "battle/card_bar.h"
#include "battle/energy_value.h"
#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "battle/monster_waves.h"

namespace tt {
namespace {

using enum CardUse;
using Member = Situation::Member;

// In seconds.
constexpr float kGlance = 0.6f;
constexpr float kQuickestAction = 1.2f;
constexpr float kSlowestAction = 2.2f;
constexpr float kPatience = 14;
constexpr float kHuntTime = 6;
constexpr float kSpreadTime = 8;
constexpr float kNoRoomRest = 12;
constexpr float kTonicRest = 15;
constexpr float kChargeRest = 5;
constexpr float kStrikeRest = 12;

/// Shares of full health.
constexpr float kMayNeedMedicine = 0.8f;
constexpr float kNeedsMedicine = 0.55f;
constexpr float kNeedsRepair = 0.6f;
/// The menace that is worth a strike: at any time, and when there is energy to spare.
constexpr float kCrowd = 6;
constexpr float kSmallCrowd = 3;
constexpr float kSpareEnergy = 90;
/// How near the squad, in units, a crowd must be for a charge to be laid.
constexpr float kChargeReach = 7;
/// A third drone on one archaeologist is the last that adds anything.
constexpr int kDronesEach = 3;

double Now() { return TheWorld().Time(); }
float Energy() { return EnergyValue::_Instance->Energy(); }
bool CountingDown() { return BattleControl("Fight").Active(); }

}  // namespace

// A skill that cannot be used although the energy is there has lost its owner.
bool Autoplayer::Slot::InPlay() const { return Now() >= restsUntil && (Energy() < cost || button->CanUse()); }

// Members are initialised in the order of their declaration, and _camp is chosen from _site and
// _whim, so both must stay declared before it.
Autoplayer::Autoplayer(Finger finger, std::uint64_t seed)
    : _hand(std::move(finger)), _whim(~seed), _camp(ChooseCamp(_site, Situation(_site), _whim)), _lastLook(Now()) {
  const GameController& input = *GameController::_Instance;
  for (const auto& ids : {input.UseWeaponCards, input.SkillCardIds, std::vector{input.MonsterCardId}}) {
    for (const int id : ids) {
      // An id of 0 means no card and gets no slot. Any other id must already have its button on
      // the panel, since the result of CardButton is dereferenced.
      if (id != 0) _cards.push_back({HandCard(id), CardButton(id)->Get<UIFightCardGrid>()});
    }
  }
}

void Autoplayer::Play(float lull) {
  if (Now() < _nextLook) return;
  const Situation now(_site);
  // The helpers below dereference the weakest member and index the squad, so they rely on its not
  // being empty.
  if (now.squad.empty()) return;
  // Menace is weighted by the game time since the last look: an enemy of menace 2 seen after 0.6
  // seconds counts for 1.2, so the record does not depend on how often it looks.
  const auto sinceLook = static_cast<float>(Now() - std::exchange(_lastLook, Now()));
  for (const Situation::Enemy& enemy : now.enemies) _traffic.Saw(enemy.position, enemy.menace * sinceLook);
  // Without enemies nothing fades, so a break between waves does not wear the record away.
  if (!now.enemies.empty()) _traffic.Fade(sinceLook);
  const bool acted = Act(now, lull);
  // The clock is read again, because a gesture has let the game run on since the look began.
  _nextLook = Now() + (acted ? _whim.Float(kQuickestAction, kSlowestAction) : kGlance);
}

bool Autoplayer::Act(const Situation& now, float lull) {
  const EnvController& level = *EnvController::_Instance;
  if (!level.Fighting()) return Give(_marshal.Fetch(now));
  if (level.LeftMonsterBatch() == level.MonsterBatch()) return Prepare(now);
  if (Tend(now) || Give(_marshal.Retreat(now)) || Release(now)) return true;
  // The hunt window opens even if neither step below succeeds. For those 6 seconds the check
  // further down holds back Fetch, Spread, Regroup and EndBreak, which could call the squad off.
  if (lull > kPatience) {
    _huntsUntil = Now() + kHuntTime;
    if (Strike(now, 1) || Give(_marshal.Hunt(now, _whim))) return true;
  }
  if (Strike(now, Energy() < kSpareEnergy ? kCrowd : kSmallCrowd) || Mend(now) || Invest(now)) return true;
  if (Now() < _huntsUntil) return false;
  if (Give(_marshal.Fetch(now))) return true;
  if (Now() < _spreadsUntil) return false;
  // The squad spreads out only with 90 energy in hand and no card left to save for.
  if (Energy() >= kSpareEnergy && NextInvestment(now) == nullptr && Give(_marshal.Spread(now, _whim))) {
    _spreadsUntil = Now() + kSpreadTime;
    return true;
  }
  return Give(_marshal.Regroup(now)) || EndBreak(now);
}

bool Autoplayer::Prepare(const Situation& now) {
  if (Give(_marshal.Regroup(now))) return true;
  if (std::ranges::any_of(now.squad, &Member::walking) || !CountingDown()) return false;
  // Nothing refills now, so a card that is too dear makes way for a cheaper one.
  while (Slot* card = NextInvestment(now)) {
    // The result of Invest is passed on even when it is false, so the countdown is not cut short
    // while a chosen card can be used. A card that is too dear rests instead and drops out of
    // NextInvestment, which ends the loop.
    if (card->button->CanUse()) return Invest(now);
    card->restsUntil = Now() + kGlance;
  }
  _hand.Tap("Fight");
  return true;
}

bool Autoplayer::Tend(const Situation& now) {
  const Member& weakest = *std::ranges::min_element(now.squad, {}, &Member::share);
  if (Slot* medicine = Ready(Medicine); medicine != nullptr && weakest.share < kNeedsMedicine) {
    return Drop(*medicine, weakest.position);
  }
  Slot* tonic = Ready(Tonic);
  // Danger is the menace within three cells times the health that is missing. Menace 3 at half
  // health gives 1.5 and is enough; at 0.8 of health it gives 0.6 and is not.
  if (tonic == nullptr || now.MenaceNear(weakest.position, 3 * Board::kCell) * (1 - weakest.share) < 1.5f) return false;
  tonic->restsUntil = Now() + kTonicRest;
  return Drop(*tonic, weakest.position);
}

bool Autoplayer::Mend(const Situation& now) {
  Slot* kit = Ready(Repair);
  if (kit == nullptr) return false;
  for (const Situation::Unit& card : now.cards) {
    const auto needy = [&](const Situation::Unit& other) {
      return other.share < kNeedsRepair && Distance(other.position, card.position) < kit->reach;
    };
    // The card in the middle counts itself if it is damaged, so a kit needs two damaged cards
    // within its reach and is not spent on one.
    if (std::ranges::count_if(now.cards, needy) >= 2) return Drop(*kit, card.position);
  }
  return false;
}

bool Autoplayer::Strike(const Situation& now, float leastMenace) {
  if (Slot* strike = Ready(CardUse::Strike)) {
    if (const auto crowd = now.Crowd(strike->reach, leastMenace)) {
      // The rest is set before the drop, because Drop returns true even when the game refuses the
      // card.
      strike->restsUntil = Now() + kStrikeRest;
      return Drop(*strike, *crowd);
    }
  }
  Slot* charge = Ready(Charge);
  const auto besieged = [&](const Member& member) {
    return now.MenaceNear(member.position, kChargeReach) >= kSmallCrowd;
  };
  // A charge does not heed leastMenace: it needs a member with menace 3 within 7 units.
  if (charge == nullptr || std::ranges::none_of(now.squad, besieged)) return false;
  charge->restsUntil = Now() + kChargeRest;
  return Build(*charge, now);
}

Autoplayer::Slot* Autoplayer::NextInvestment(const Situation& now) {
  Slot* next = nullptr;
  float least = 0;
  for (Slot& card : _cards) {
    // A squad of three takes escorts until nine have been used. Lost ones are not replaced,
    // because uses are counted and not survivors.
    const bool escort = card.lore.use == Escort && card.used < kDronesEach * std::ssize(now.squad);
    if (!card.InPlay() || (!card.lore.IsBuilt() && !escort)) continue;
    const auto standing = escort ? card.used : std::ranges::count(now.cards, card.id, &Situation::Unit::id);
    // What is lost again and again is not built as readily.
    const float plenty = (1 + static_cast<float>(standing + card.used) / 2) / card.lore.liking;
    // The lowest score wins, and a tie goes to the earlier slot. At a liking of 1, a card with two
    // standing and four used scores 4, while one never used scores 1 and goes first.
    if (next != nullptr && plenty >= least) continue;
    next = &card;
    least = plenty;
  }
  return next;
}

float Autoplayer::Reserve(const Situation& now) const {
  const bool hurt = std::ranges::min(now.squad, {}, &Member::share).share < kMayNeedMedicine && !now.enemies.empty();
  float reserve = 0;
  // The reserve is the dearest wanted card, not the sum of them. A resting card is not saved for.
  for (const Slot& card : _cards) {
    const bool wanted =
        card.lore.use == Medicine ? hurt : card.lore.use == CardUse::Strike && now.Crowd(card.reach, kCrowd);
    if (wanted && card.InPlay()) reserve = std::max(reserve, card.cost);
  }
  return reserve;
}

bool Autoplayer::Invest(const Situation& now) {
  Slot* card = NextInvestment(now);
  if (card == nullptr || !card->button->CanUse()) return false;
  // The sum is capped at 90: a card of 50 with a reserve of 60 waits for 90 energy, not 110.
  if (const float reserve = Reserve(now); reserve > 0 && Energy() < std::min(card->cost + reserve, kSpareEnergy))
    return false;
  if (card->lore.use != Escort) return std::ranges::all_of(now.squad, &Member::walking) ? false : Build(*card, now);
  // With a squad of three, uses 0 to 2 go to the first member, 3 to 5 to the second and 6 to 8 to
  // the third. A refused drop adds no use, so the host stays the same.
  const Member& host = now.squad[card->used / kDronesEach % now.squad.size()];
  return !host.walking && Drop(*card, host.position);
}

bool Autoplayer::Release(const Situation& now) {
  Slot* monster = Ready(Monster);
  return monster != nullptr && !now.enemies.empty() && Build(*monster, now);
}

bool Autoplayer::EndBreak(const Situation& now) {
  if (!now.enemies.empty() || Energy() < EnergyValue::kFull || !CountingDown()) return false;
  _hand.Tap("Fight");
  return true;
}

Autoplayer::Slot* Autoplayer::Ready(CardUse use) {
  const auto found = std::ranges::find_if(_cards, [use](const Slot& card) {
    return card.lore.use == use && Now() >= card.restsUntil && card.button->CanUse();
  });
  return found != _cards.end() ? &*found : nullptr;
}

bool Autoplayer::Build(Slot& card, const Situation& now) {
  if (!_hand.PickUp(card.id)) return false;
  const PlaceableCard* held = GameController::_Instance->HeldCard();
  const auto plot = _builder.PlotFor(card, *held, now);
  Node* built = plot ? _hand.PutDown(plot->spot, plot->facing) : nullptr;
  if (!plot) _hand.PutBack(card.id);
  // Both a missing plot and a refused drop end here, and the card rests for 12 seconds. The result
  // is still true, because the finger has been busy.
  if (built == nullptr) {
    card.restsUntil = Now() + kNoRoomRest;
  } else {
    _builder.Built(card, *built, *plot);
    ++card.used;
  }
  return true;
}

bool Autoplayer::Drop(Slot& card, Vec3 point) {
  if (_hand.PlaceCard(card.id, WithY(point, Board::kLowerY)) != nullptr) ++card.used;
  return true;
}

bool Autoplayer::Give(const std::optional<Order>& order) {
  if (!order) return false;
  _hand.Select({order->slot});
  _hand.SendTo(_site.Centre(order->place));
  return true;
}

}  // namespace tt
