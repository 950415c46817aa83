#pragma once

#include <string>

#include "engine/node.h"
#include "engine/widgets/pointer.h"

namespace tt {

class Image;
class Label;

/// A button of the battle's card bar.
class UIFightCardGrid : public Behaviour, public PressListener, public DragListener {
  TT_BEHAVIOUR(UIFightCardGrid, Behaviour);

 public:
  /// A usable button was pressed, and a drag began on any; both with its card id.
  static inline Event<int> OnLPointer;
  static inline Event<int> OnLBeginDrag;

  /// Binds a card for the battle that begins; 0 leaves the button empty.
  virtual void UpdateCardData(int cardId);
  /// The held card was put back.
  void CardBackOrigin() { _isSelected = false; }
  /// The held card's position is fixed.
  void SetCardPosFinish();

  [[nodiscard]] int CardId() const { return _cardId; }
  [[nodiscard]] bool CanUse() const { return _cardId != 0 && Ready(); }

  void PointerDown(const PointerEvent& event) override;
  void DragBegan(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void Animate() override;

  [[nodiscard]] virtual bool Ready() const = 0;
  /// How much of the card is covered, for the energy or the time that is still missing.
  [[nodiscard]] virtual float Cover() const = 0;
  virtual void Pay() = 0;

 private:
  void SelectionCard(int id);
  void BeSelected();

  Image* _cardImage = nullptr;
  Image* _occlusionImage = nullptr;
  Image* _useocclusion = nullptr;  // Dims it while it cannot be used.
  std::string _sightPicture;

  int _cardId = 0;
  bool _isSelected = false;
};

/// The button of a weapon card, which costs energy.
class UICardGrid : public UIFightCardGrid {
  TT_BEHAVIOUR(UICardGrid, UIFightCardGrid);

 public:
  void UpdateCardData(int cardId) override;
  void SetCost(int energy);

 protected:
  void OnCreate() override;
  [[nodiscard]] bool Ready() const override;
  [[nodiscard]] float Cover() const override;

 private:
  void Pay() override;
  void PreparationStageFinish() { _PreparationStage = false; }
  [[nodiscard]] float Price() const;

  Label* _consumeText = nullptr;

  int _CardEnergy = 0;
  bool _PreparationStage = true;
};

/// The button of an archaeologist's skill, which is lost when its owner is knocked out.
class UISkillGrid final : public UICardGrid {
  TT_BEHAVIOUR(UISkillGrid, UICardGrid);

 public:
  void UpdateCardData(int cardId) override;

 private:
  void OnCreate() override;
  [[nodiscard]] bool Ready() const override { return _isEnable && Base::Ready(); }
  [[nodiscard]] float Cover() const override { return _isEnable ? Base::Cover() : 0; }
  void ArcStupor(int id, Node* archaeologist);
  void SetIsEnable(bool enable);

  Node* DisableImage = nullptr;

  bool _isEnable = true;
};

/// The button of the player's monster. It is free, but only one is out at a time, and a rest follows.
class UIMonsterCardGrid final : public UIFightCardGrid {
  TT_BEHAVIOUR(UIMonsterCardGrid, UIFightCardGrid);

 public:
  void UpdateCardData(int cardId) override;
  /// The monster has left the level.
  void CardMonsterEnd();

 private:
  static constexpr float kCardCoolTime = 30;

  void Update() override;
  [[nodiscard]] bool Ready() const override { return !_inPlay && _CoolTime <= 0; }
  [[nodiscard]] float Cover() const override { return _CoolTime / kCardCoolTime; }
  void Pay() override { _inPlay = true; }

  bool _inPlay = false;
  float _CoolTime = 0;
};

}  // namespace tt
