#pragma once

#include <optional>
#include <vector>

#include "battle/ghost_card.h"
#include "battle/move_orders.h"
#include "battle/seat_registry.h"
#include "battle/squad_contracts.h"
#include "engine/node.h"

namespace tt {

class Battlefield;
class CardValues;
class FacingSign;
class FingerPoint;
class GoToScript;
class PlacementRules;
class RangeDisplay;
class UIArcGrid;
class UICardGrid;
class UIMonsterCardGrid;

/// Turns the player's touches during a battle into placed cards and move orders.
class GameController final : public Behaviour, public SceneSingleton<GameController> {
  TT_BEHAVIOUR(GameController, Behaviour);

 public:
  enum class NewState {
    Origin,
    CardReady,      // A card is selected, and its ghost is parked off the board.
    SetCardPos,     // The ghost follows the pointer.
    SetCardDir,     // The card is paid for, and is being turned.
    SelectionArcs,  // A drag across the portraits gathers archaeologists.
    SetArcPos,      // The move cursor follows the pointer.
  };

  /// Binds the card bar and the portraits to the deck, and begins to take touches.
  void FightStart();
  void GameOver();
  /// Drops whatever the player is doing. A card that is already paid for is placed as it stands.
  void StateBackOrigin();
  [[nodiscard]] NewState GameState() const { return _GameState; }
  [[nodiscard]] const std::vector<Node*>& Selected() const { return _orders.Selected(); }
  [[nodiscard]] PlacementRules Rules() const;
  /// The card in the player's hand, if there is one.
  [[nodiscard]] PlaceableCard* HeldCard() const { return _ghost ? &_ghost->Card() : nullptr; }

  /// In test mode the player's units take rating-scaled values, as monsters do.
  [[nodiscard]] bool IsTest() const { return _isTest; }
  void SetDemoTest(bool isTest) { _isTest = isTest; }

  /// The player's monster card in play, if there is one.
  [[nodiscard]] Node* MonsterCardObj() const { return _monsterCardObj.Get(); }
  /// It has left the level.
  void MonsterCardEnd();

  // Seats are snapped points, and are compared exactly.
  void CardSeatPosAdd(Vec3 pos) { _seats.Add(pos); }
  void CardSeatPosReduce(Vec3 pos) { _seats.Remove(pos); }
  [[nodiscard]] bool CheckCardSeatPos(Vec3 pos) const { return _seats.Taken(pos); }

  /// An archaeologist answers a move order; with nothing when it cannot go.
  void ArcPathFinish(std::optional<ArcPathData> pathData) { _orders.ArcPathFinish(pathData); }

  // The deck, as card ids in the order of the buttons.
  std::vector<int> UseWeaponCards;
  std::vector<int> UseArcCards;
  std::vector<int> SkillCardIds;
  int MonsterCardId = 0;  // 0 for none.

  /// Each archaeologist adds its range when it is activated; the end of the battle empties the list.
  std::vector<const PlacingRange*> _ArcPlaceArea;

  /// After every cancel.
  Event<> BackOrigin;
  /// The held card's position is fixed, and it is to be paid for.
  Event<> SetCardPosOK;
  Event<> ArcGridOrigin;
  /// The archaeologist with this card id is now the only one selected.
  Event<int> ArcGridClick;
  Event<> MonsterCardFightEnd;

 private:
  void OnCreate() override;
  void Update() override;
  void ConnectHud();
  [[nodiscard]] CardValues ValuesOf(int id) const;

  // Cards.
  void OnPointerCardGrid(int id);
  void CardOnBeginDrag(int id);
  bool InstantiationCardObj(int id);
  void AimCard();
  void DropCard(Vec3 spot);
  void SetCardPosFinish();
  void SetCardSucceed();

  // Archaeologists.
  void ArcGridPointer(int id);
  void ArcGridOnBeginDrag() { ChangeState(NewState::Origin, NewState::SelectionArcs); }
  void ArcGridOnEndDrag() { ChangeState(NewState::SelectionArcs, NewState::Origin); }
  void ArcGridOnPointerEnter(int id);
  void ArcStupor(int id, Node* archaeologist);
  void SetArcSelected(int id);
  bool AddToSelection(int id);
  void AimMove();

  // Aiming, for both.
  void MoveTouchEvent();
  void ChangeState(NewState from, NewState to);
  Ray PointerRay();
  void LoseAim();
  void StopAiming();
  void ShowCursor();

  Battlefield* _battlefield = nullptr;
  std::vector<UIArcGrid*> ArcGridScripts;
  std::vector<UICardGrid*> WeaponCardGrid;
  std::vector<UICardGrid*> SkillCards;
  UIMonsterCardGrid* MonsterCardGrid = nullptr;
  FacingSign* _rotateSign = nullptr;
  Node* _arcCursor = nullptr;  // Has the `MoveCursor`.
  GoToScript* _Goto = nullptr;
  FingerPoint* _FingerPoint = nullptr;
  RangeDisplay* _rangeDisplay = nullptr;
  Material _dropobject;  // What the ghost card wears.

  bool _isFight = false;
  bool _isTest = false;
  NewState _GameState = NewState::Origin;
  std::optional<GhostCard> _ghost;
  /// The card that the press now held put back by pressing it again. A drag from it carries it after all.
  std::optional<int> _putBack;
  std::optional<Vec3> _PlacePos;  // Where the ghost card or the move cursor stands, once it is on the board.
  NodeRef _monsterCardObj;
  SeatRegistry _seats;
  MoveOrders _orders;
};

}  // namespace tt
