/*
 * Fills the battle with cards and monsters and keeps it full. The constructor holds back the
 * waves, sorts the map into entries and shuffled plots, and settles a cell and a facing for each
 * post. Reinforce then only puts cards back on their empty posts and sends monsters in at random
 * entries until the strength is reached.
 */
#include "bot/crowd.h"

#include <stdexcept>

#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "battle/placement_rules.h"
#include "bot/card_lore.h"
#include "bot/staging.h"
#include "core/card_data.h"
#include "core/object_pool.h"

namespace tt {
namespace {

using enum MyConst::CardPlaceType;

/// Every other cell, so that there are lanes between the cards.
bool IsPlot(Vec3 cell) {
  const auto isHere = [cell](const Node* member) { return SamePoint(member->Position(), cell); };
  return RoundToInt((cell.x + cell.z) / Board::kCell) % 2 == 0 &&
         std::ranges::none_of(EnvController::_Instance->_AllArcInScenes, isHere);
}

/// How the card would face on that cell; nothing if it cannot stand there.
std::optional<Vec3> FacingOn(const PlaceableCard& card, Vec3 cell) {
  const bool onWall = card._cardPlaceType == AgainstWall;
  // Wall and floor cards are refused on raised cells.
  if ((onWall || card._cardPlaceType == FloorTile) && cell.y > 0) return std::nullopt;
  // Faces away from the middle of the map along the longer axis: a cell at x 6, z -2 faces right.
  if (!onWall)
    return std::abs(cell.x) > std::abs(cell.z) ? (cell.x > 0 ? kRight : kLeft) : (cell.z > 0 ? kForward : kBack);
  const Signs walls = GameController::_Instance->Rules().Facings(card, cell);
  for (std::size_t sign = 0; sign < Compass::kAll.size(); ++sign) {
    if (walls[sign]) return Compass::kAll[sign].Direction();
  }
  return std::nullopt;
}

}  // namespace

Crowd::Crowd(int scale) : _strength(kMonsters * scale) {
  HoldWaves();
  const Site site;
  for (Site::Place place = 0; place < site.Size(); ++place) {
    const Vec3 cell = site.Centre(place);
    if (site.IsEntry(place)) {
      _entries.push_back(cell);
    } else if (IsPlot(cell)) {
      // Inserting at a random index shuffles the plots as they are gathered; the upper bound is
      // exclusive, hence the + 1.
      _plots.insert(_plots.begin() + _random.Int(0, static_cast<int>(_plots.size()) + 1), cell);
    }
  }

  std::vector<int> cardIds;
  for (const int id : CardData::Ids()) {
    if (CardData::IsMonsterId(id)) _monsterIds.push_back(id);
    if (CardData::IsWeaponId(id) && CardLore::Of(id).IsBuilt()) cardIds.push_back(id);
  }
  // Kinds take turns: with 30 kinds and 40 posts, the first ten get a second post.
  for (int i = 0; i < kCards * scale; ++i) _posts.push_back(FindPost(cardIds[i % cardIds.size()]));
}

Crowd::Post Crowd::FindPost(int cardId) {
  // Spawned only to learn how the card may be placed, and returned to the pool at once.
  Node& sample = *SpawnCard(cardId);
  const PlaceableCard& card = *sample.Get<PlaceableCard>();
  ObjectPool::Unspawn(sample);
  const auto plot = std::ranges::find_if(_plots, [&card](Vec3 cell) { return FacingOn(card, cell).has_value(); });
  if (plot == _plots.end()) throw std::runtime_error("the map has no place for " + CardData::EnglishName(cardId));
  // Moves the chosen plot to the back: a, b, c, d with b chosen becomes a, c, d, b. A plot is thus
  // used again only after the others that suit the card.
  std::rotate(plot, plot + 1, _plots.end());
  return {cardId, _plots.back(), *FacingOn(card, _plots.back())};
}

void Crowd::Reinforce() {
  for (Post& post : _posts) {
    if (!post.card) post.card = &PutCard(post.cardId, post.cell, post.facing);
  }
  // With 55 alive of 60, five are sent. The running index carries over between calls, so the kinds
  // keep taking turns.
  for (auto count = std::ssize(EnvController::_Instance->LiveMonster_E); count < _strength; ++count) {
    SpawnEnemy(_monsterIds[_monstersSent++ % _monsterIds.size()], _random.Pick(_entries));
  }
}

}  // namespace tt
