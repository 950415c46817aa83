/*
 * Snaps positions to the board's grid, finds walkable ground for pickups by casting rays
 * downwards, and maps the names used in data to enum values.
 */
#include "core/my_const.h"

#include "core/layer_mask_manager.h"
#include "engine/node.h"
#include "engine/paths.h"
#include "engine/physics.h"

namespace tt {
namespace {

constexpr float kFloorGap = Board::kUpperY - Board::kLowerY;
constexpr float kFallCheckDepth = 3.5f;

// Zero counts as positive.
int Sign(float value) { return value < 0 ? -1 : 1; }

/// An odd whole number goes away from zero.
float NearestEven(float value) { return static_cast<float>((static_cast<int>(value) + Sign(value)) / 2 * 2); }

const Node* GroundUnder(Vec3 point) {
  const std::optional<Hit> hit = CastRay(point, kDown, kFallCheckDepth, LayerMaskManager::_Env_2);
  return hit ? hit->node : nullptr;
}

}  // namespace

Vec3 MyConst::StipulateObjectPos(Vec3 Pos) {
  // A height of half a gap gives trunc(1.5) = 1, and the same distance below zero gives -1.
  return WithY(StipulateObjectPos2D(Pos),
               std::trunc((Pos.y + kFloorGap * static_cast<float>(Sign(Pos.y))) / kFloorGap));
}

// An x of 2.7 is cut to 2, raised to 3, halved to 1 and doubled to 2; 3.2 ends at 4 and -3 at -4.
Vec3 MyConst::StipulateObjectPos2D(Vec3 Pos) { return {NearestEven(Pos.x), Pos.y, NearestEven(Pos.z)}; }

Vec3 MyConst::FallCheck(Vec3 StartPos) {
  const Node* ground = GroundUnder(StartPos);
  if (ground == nullptr || !ground->HasTag(TagForbid)) return StartPos;
  // The first walkable side in this order wins. Sides with no ground within reach are passed over,
  // and if all four fail the start is kept.
  for (const Vec3 side : {kForward, kBack, kLeft, kRight}) {
    const Vec3 neighbour = StartPos + Board::kCell * side;
    ground = GroundUnder(neighbour);
    if (ground != nullptr && !ground->HasTag(TagForbid)) return neighbour;
  }
  return StartPos;
}

void Read(const Value& value, MyConst::AttackType& out) {
  using enum MyConst::AttackType;
  out = value.OneOf<MyConst::AttackType>({{"Normal", Normal}, {"Capture", Capture}, {"Flame", Flame}});
}

// A new placement rule needs an entry here before data can name it.
void Read(const Value& value, MyConst::CardPlaceType& out) {
  using enum MyConst::CardPlaceType;
  out = value.OneOf<MyConst::CardPlaceType>({{"Ordinary", Ordinary},
                                             {"Arbitrarily", Arbitrarily},
                                             {"AgainstWall", AgainstWall},
                                             {"Superposition", Superposition},
                                             {"Overhead", Overhead},
                                             {"Eliminate", Eliminate},
                                             {"EightDir", EightDir},
                                             {"FloorTile", FloorTile}});
}

}  // namespace tt
