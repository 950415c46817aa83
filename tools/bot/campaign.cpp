/*
 * Turns a campaign into fights that start and end at the level selection. A fight first spends
 * gold on draws, then builds its deck, so new cards can be used at once, and reports the battle to
 * the callback before it leaves the battle screens. A lost level is tried again; a stall ends the
 * campaign.
 */
#include "bot/campaign.h"

#include "battle/env_controller.h"
#include "bot/card_lore.h"
#include "core/file_manager.h"
#include "ui/card_draw.h"

namespace tt {
namespace {

using Outcome = BattleRecord::Outcome;

constexpr int kTriesBeforeWary = 2;
/// Keeps the whims of one campaign's battles apart from another's.
constexpr std::uint64_t kSeedStride = 10'000;

}  // namespace

bool Campaign::PlayTo(int lastLevel) {
  _screens.PassIntro();
  for (int level = 1; level <= lastLevel; ++level) {
    if (!Conquer(level)) return false;
  }
  return true;
}

bool Campaign::Conquer(int level) {
  for (int attempt = 1; attempt <= kMostTries; ++attempt) {
    // Before the second try at level 5, level 4 is fought as attempt 0. A loss there changes
    // nothing; only a stall gives up.
    if (attempt > 1 && level > 1 && Fight(level - 1, 0) == Outcome::Stalled) return false;
    _mostTries = std::max(_mostTries, attempt);
    if (const Outcome outcome = Fight(level, attempt); outcome != Outcome::Lost) return outcome == Outcome::Won;
  }
  return false;
}

Outcome Campaign::Fight(int level, int attempt) {
  _screens.ChooseLevel(level);
  if (FileManager::Gold() >= UILuckDraw::kPrice) {
    _screens.OpenDraw();
    while (!_screens.Draw().empty()) ++_draws;
    _screens.LeaveDraw();
  }
  const Deck deck = ChooseDeck(attempt > kTriesBeforeWary);
  _screens.BuildDeck(deck);
  _screens.StartBattle();

  // With seed 3 the eighth battle gets 30007, as the count starts at 0.
  const BattleRecord record = PlayBattle({.seed = _seed * kSeedStride + _battles++});
  _fought({level, attempt, deck, record});
  if (EnvController::_Instance->Fighting()) {
    for (const char* control : {"Pause", "Back", "Confirm"}) _screens.Tap(std::string("BattlePanel/") + control);
  } else {
    _screens.LeaveSettlement();
  }
  return record.outcome;
}

}  // namespace tt
