/*
 * Turns the intentions of a player into presses, moves and releases of one finger. World points
 * are projected onto the screen and shifted by the offset of the pointer's tip. A card passes
 * through PickUp, Carry and Drop, then Face if the game waits for a direction, and the state of
 * the battle input shows whether a step was accepted. UseDeck and JumpIntoBattle set the game up
 * directly, without touches.
 */
#include "bot/battle_gestures.h"

#include <fmt/core.h>

#include <stdexcept>

#include "battle/card_bar.h"
#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "battle/placement_rules.h"
#include "battle/pointers.h"
#include "core/card_data.h"
#include "engine/camera.h"
#include "ui/panel_manager.h"

namespace tt {
namespace {

GameController& BattleInput() { return *GameController::_Instance; }

Node& BattlePanel() {
  Node* panel = TheWorld().Root().Find("BattlePanel");
  if (panel == nullptr) throw std::runtime_error("the game scene is not open");
  return *panel;
}

Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }

/// The screen point of a part of `cell` that nothing hides.
std::optional<Vec2> VisiblePart(Vec3 cell) {
  constexpr float kNearEdge = 0.85f;
  for (const float z : {0.f, -kNearEdge, kNearEdge}) {
    for (const float x : {0.f, -kNearEdge, kNearEdge}) {
      const Vec2 point = OnScreen(cell + Vec3(x, 0, z));
      const auto hit = PlacementRules::AimMove(Camera::Main()->ScreenPointToRay(point));
      // The ray must lead back to this same cell, or something else hides the point. The
      // comparison is exact, so `cell` must hold the coordinates that MoveTarget gives.
      if (hit && PlacementRules::MoveTarget(*hit) == cell) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

void UseDeck(const Deck& deck) {
  GameController& input = BattleInput();
  input.UseWeaponCards = deck.weapons;
  input.UseArcCards = deck.squad;
  input.MonsterCardId = deck.monster;
  // Cleared first, so that a second deck does not add its skills to those of the first. The
  // rebuilt list follows the order of the squad.
  input.SkillCardIds.clear();
  for (const int id : deck.squad) input.SkillCardIds.push_back(CardData::ArcIdToSkillId(id));
}

void JumpIntoBattle(const LevelChoice& choice, const Deck& deck) {
  Panels().SetSelectLevelPanel(false);
  UseDeck(deck);
  EnvController& level = *EnvController::_Instance;
  level.SetPresentLevel(choice.level);
  level.SetMedalLevel(choice.isMedal, choice.mapId, choice.medalId);
  level.FightGame();
  BattleInput().FightStart();
}

Node& BattleControl(std::string_view path) {
  Node* control = BattlePanel().Find(path);
  if (control == nullptr) throw std::invalid_argument(fmt::format("the battle panel has no '{}'", path));
  return *control;
}

Node* CardButton(int cardId) {
  for (const UIFightCardGrid* button : BattlePanel().GetAllInTree<UIFightCardGrid>()) {
    if (button->CardId() == cardId) return &button->node();
  }
  return nullptr;
}

bool CanTouch(Vec3 cell) { return VisiblePart(cell).has_value(); }

Vec2 TouchPointFor(Vec3 spot) {
  // When no part shows, the middle of the cell is used all the same, so a caller that needs a sure
  // hit asks CanTouch first.
  return VisiblePart(spot).value_or(OnScreen(spot)) - BattlePanel().GetInTree<FingerPoint>()->TipOffset();
}

Node* BattleGestures::PlaceCard(int cardId, Vec3 spot, Vec3 facing) {
  return PickUp(cardId) ? PutDown(spot, facing) : nullptr;
}

Node* BattleGestures::PutDown(Vec3 spot, Vec3 facing) {
  Carry(spot);
  Node* card = Drop();
  // A card that was refused or cannot be turned does not lead to this state, and `facing` is then
  // ignored.
  if (BattleInput().GameState() == GameController::NewState::SetCardDir) Face(facing);
  return card;
}

bool BattleGestures::PickUp(int cardId) {
  const Node* button = CardButton(cardId);
  if (button == nullptr) return false;
  _finger.Press(*button);
  // True leaves the finger down, and the caller must go on to PutDown or PutBack. False always
  // leaves it up.
  if (BattleInput().GameState() == GameController::NewState::CardReady) return true;
  _finger.Release();
  return false;
}

void BattleGestures::PutBack(int cardId) {
  _finger.Release();
  // The card's button must still be on the panel, since it is dereferenced.
  _finger.Tap(*CardButton(cardId));
}

bool BattleGestures::Hold(int cardId, Vec3 spot) {
  if (!PickUp(cardId)) return false;
  Carry(spot);
  return true;
}

// In one move, or the ghost would stay on some cell along the way when `spot` is refused.
void BattleGestures::Carry(Vec3 spot) { _finger.MoveTo(TouchPointFor(spot), 1); }

Node* BattleGestures::Drop() {
  Node* placed = nullptr;
  Listener listener;
  // Subscribed before the release, which is when the card is accepted. If the event does not come,
  // `placed` stays null, and that tells of the refusal.
  BattleInput().SetCardPosOK.Subscribe(&listener, [&placed] { placed = &BattleInput().HeldCard()->node(); });
  _finger.Release();
  return placed;
}

void BattleGestures::Face(Vec3 facing) {
  constexpr float kShareOfScreen = 0.02f;
  // The world's x and z become the screen's x and y. On a screen 1000 wide, kRight puts the tap 20
  // to the right of the card.
  const Vec3 way = Normalized(facing) * kShareOfScreen;
  _finger.Tap(OnScreen(BattleInput().HeldCard()->node().Position()) + Vec2(way.x, way.z) * TheWorld().ScreenSize());
}

void BattleGestures::Select(const std::vector<int>& slots) {
  const auto portrait = [](int slot) -> Node& { return BattleControl(fmt::format("Member{}/Portrait", slot + 1)); };
  if (slots.empty()) return;
  _finger.Press(portrait(slots.front()));
  if (slots.size() > 1) {
    // The drag has to begin before the finger leaves the first portrait, and must cross no other on its way.
    const Placement first = PlacementOf(portrait(slots.front()));
    _finger.MoveTo(first.ToScreen({first.size.x / 3, 0}), 1);
    // The first slot comes round again here, so the finger returns to its portrait before it goes
    // on to the others.
    for (const int slot : slots) _finger.MoveTo(portrait(slot), 1);
  }
  _finger.Release();
}

void BattleGestures::SendTo(Vec3 cell) {
  // The press lands above the board, because the cell's own touch point may lie under a control.
  _finger.Press(TheWorld().ScreenSize() * Vec2(0.5f, 0.999f));
  _finger.MoveTo(TouchPointFor(cell), 1);
  _finger.Release();
}

}  // namespace tt
