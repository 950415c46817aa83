#pragma once

#include <vector>

#include "battle/screens.h"
#include "core/sound_controller.h"
#include "engine/node.h"

namespace tt {

/// Shows and hides the game scene's panels. Showing a menu also raises its entry event, on which it reads the save.
class UIPanelManager final : public Behaviour, public BattleScreens, public SceneSingleton<UIPanelManager> {
  TT_BEHAVIOUR(UIPanelManager, Behaviour);

 public:
  void SetSelectLevelPanel(bool set) override;
  void SetMapMedalPanel(bool set);
  void SetCardPanel(bool set);
  void SetLuckDrawPanel(bool set);
  void SetADPanel(bool set);
  void SetFightingPanel(bool set) override { _FightingPanel->SetActive(set); }

 private:
  void OnCreate() override { ClaimInstance(); }
  void Start() override;

  /// Each is switched on once as the scene starts, so that it listens before it is first shown.
  std::vector<Node*> UIPanels;
  Node* _selectLevelPanel = nullptr;
  Node* _mapMedalPanel = nullptr;
  Node* _cardPanel = nullptr;
  Node* _luckDrawPanel = nullptr;
  Node* _ADPanel = nullptr;
  Node* _FightingPanel = nullptr;
};

/// A window over a panel, which buttons open and close.
class Popup : public Behaviour {
  TT_BEHAVIOUR(Popup, Behaviour);

 public:
  void Open();
  void Close();
};

/// Tells the player, once and over any panel, that this run's progress cannot reach the save file.
class SaveNotice : public Behaviour {
  TT_BEHAVIOUR(SaveNotice, Behaviour);

 private:
  void OnCreate() override;

  Popup* _window = nullptr;
};

inline UIPanelManager& Panels() { return *UIPanelManager::_Instance; }
inline UISound& Sounds() { return *UISound::_Instance; }

/// Begins the chosen level with the deck that the battle input holds.
void StartBattle();

}  // namespace tt
