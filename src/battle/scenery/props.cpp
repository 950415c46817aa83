/*
 * Reads the descriptions of props and decides where each one stands. Rows go exactly where they
 * are written, without any test for room. Scattered props are tried at random places and kept only
 * if the land suits them, nothing crowds them and they stay clear of the board. Garnishes are
 * chosen cell by cell on the board itself. The result is a list of models and poses, which depends
 * only on the descriptions, the land or layout, and the random stream passed in.
 */
#include "battle/scenery/props.h"

#include "engine/model.h"
#include "engine/resources.h"

namespace tt {
namespace {

constexpr float kFacingCamera = 180;
/// Strewn props thin out to nothing this far from the board, where only the widest screens reach.
constexpr float kScatterReach = 50;
constexpr float kKerbClearance = 1.1f;
constexpr int kTriesForEachProp = 60;
constexpr int kMostProps = 500;

Vec3 GroundPoint(const Value& value) {
  constexpr float kFarthest = 1000;
  const auto point = value.As<Vec2>();
  if (glm::length(point) > kFarthest) value.Fail("the point lies far outside the landscape");
  return {point.x, 0, point.y};
}

/// Finds room for props one after another.
class PropPlanter {
 public:
  // The land and soil are held by reference and must outlive the planter. The dice are a copy, so
  // the caller's stream does not move on.
  PropPlanter(const Landscape& land, const Soil& soil, RandomStream dice) : _land(land), _soil(soil), _dice(dice) {}

  void SetOut(const PropRow& row) {
    for (int i = 0; i < row.count; ++i) {
      // Both ends are included: three props from x = 0 to x = 10 stand at 0, 5 and 10.
      const Vec3 place = Lerp(row.at, row.to, Fraction(static_cast<float>(i), static_cast<float>(row.count - 1)));
      Put(row, place, row.yaw);
      // The yaw is negated along with x, so that the pair are turned symmetrically.
      if (row.mirror) Put(row, {-place.x, 0, place.z}, -row.yaw);
    }
  }

  void Strew(const PropScatter& scatter) {
    int clumps = 0;
    // The limit on tries ends the search on a map with too little room, which then gets fewer
    // clumps than asked for.
    for (int tries = 0; clumps < scatter.count && tries < scatter.count * kTriesForEachProp; ++tries) {
      const Bounds& extent = Landscape::kExtent;
      const Vec3 heart{_dice.Float(extent.min.x, extent.max.x), 0, _dice.Float(extent.min.z, extent.max.z)};
      if (!Wanted(heart) || !TryPut(scatter, heart)) continue;
      ++clumps;
      for (int i = 1; i < scatter.clump; ++i) {
        // The least distance just clears Crowded at scale 1, which asks for 1.8 radii between two
        // equal props. A follower that does not fit is left out and not tried again, so a clump
        // may come out smaller.
        TryPut(scatter, heart + FromYaw(_dice.Float(0, 360)) * kForward * scatter.model->radius * _dice.Float(1.9f, 3));
      }
    }
  }

  std::vector<PlacedProp> Take() { return std::move(_placed); }

 private:
  void Put(const PropRow& row, Vec3 place, float yaw) {
    // Without a height of its own, a prop over a pond stands on the water and not on the bed.
    const float y = row.y.value_or(std::max(_land.HeightAt(place, _soil), Landscape::kWaterY));
    _placed.push_back({row.model, {WithY(place, y), FromYaw(kFacingCamera + yaw), Vec3(row.scale)}});
  }

  /// Screens are wide, so they show far less beyond the board's long sides.
  bool Wanted(Vec3 place) {
    // Stretching z makes the props thin out sooner that way. At 25 from the board the nearness is
    // 0.5, and its cube keeps one try in eight.
    const float nearness = Clamp01(1 - Landscape::BeyondBoard(place * Vec3{1, 0, 1.3f}) / kScatterReach);
    return _dice.Float(0, 1) < nearness * nearness * nearness;
  }

  bool TryPut(const PropScatter& scatter, Vec3 place) {
    const float scale = _dice.Float(scatter.scale.x, scatter.scale.y);
    const float radius = scatter.model->radius * scale;
    const float ground = _land.HeightAt(place, _soil);
    // Floating props need a bed below -2.1 and the others need ground above -1.4, so the bank
    // between them stays free of both.
    const bool suits = scatter.afloat ? ground < Landscape::kWaterY - 0.4f : ground > Landscape::kGroundY - 0.1f;
    if (!suits || !_land.HasRoom(place, radius, _soil) || Crowded(place, radius)) return false;

    // Sinking the foot by 0.05 hides the gap that a slope would leave under it.
    const Vec3 foot = WithY(place, std::max(ground - 0.05f, Landscape::kWaterY));
    // The foot alone is not enough: a tall prop could stand clear of the board and still cover a
    // cell in the picture, so the floor behind its top must be clear as well.
    const Vec3 hidden = FloorBehind(foot + kUp * (scatter.model->height * scale));
    if (std::min(Landscape::BeyondBoard(foot), Landscape::BeyondBoard(hidden)) < radius + kKerbClearance) return false;
    _placed.push_back({scatter.model, {foot, FromYaw(_dice.Float(0, 360)), Vec3(scale)}});
    return true;
  }

  [[nodiscard]] bool Crowded(Vec3 place, float radius) const {
    // Rows count too, since they are already in the list. The factor lets two circles overlap by a
    // tenth.
    return std::ranges::any_of(_placed, [&](const PlacedProp& other) {
      return Distance(place, Level(other.pose.position)) < 0.9f * (radius + other.model->radius * other.pose.scale.x);
    });
  }

  const Landscape& _land;
  const Soil& _soil;
  RandomStream _dice;
  std::vector<PlacedProp> _placed;
};

/// Where a garnish would go in a cell, if the cell suits it. On the floor it keeps to a corner, clear of feet.
std::optional<Pose> GarnishPose(Garnish::Place on, const MapLayout& layout, MapCell cell, RandomStream& dice) {
  const MapTile tile = layout.At(cell);
  // Drawn before the cell is tested, so even a garnish that does not suit the cell moves the
  // stream on.
  const Quat anyWay = FromYaw(dice.Float(0, 360));
  if (on == Garnish::Place::Floor && tile.Is(MapPiece::Floor)) {
    // This lands between 0.7 and 1 from the cell's centre on both axes.
    const Vec3 corner = 0.85f * (kRight + kBack) + 0.15f * Level(dice.InUnitSphere());
    return Pose{cell.Centre(Board::kLowerY - 0.02f) + corner, anyWay, Vec3(dice.Float(0.75f, 1.1f))};
  }
  if (on == Garnish::Place::Strip && tile.Is(MapPiece::Strip)) {
    return Pose{cell.Centre(0.4f) + Vec3{dice.Float(-0.5f, 0.5f), 0, -0.35f}, anyWay, Vec3(0.6f)};
  }
  // A wall shows a bare face to the camera only if the cell to its south is floor.
  const bool bare = tile.Is(MapPiece::Wall) && layout.At(cell + Compass::kSouth).Is(MapPiece::Floor);
  if (on == Garnish::Place::WallFace && bare) return Pose{cell.Centre() + 1.12f * kBack, FromYaw(kFacingCamera)};
  return std::nullopt;
}

}  // namespace

PropMesh PropMesh::Load(Resources& resources, const std::string& path) {
  auto mesh = std::make_shared<const Mesh>(resources.Get<Model>(path).Still());
  // Taken before the mesh is moved from. The radius is measured from the origin and not from the
  // middle of the box: a model from -1 to 2 gets 2.
  const Bounds extent = mesh->Extent();
  return {std::move(mesh), std::max({extent.max.x, extent.max.z, -extent.min.x, -extent.min.z}), extent.max.y};
}

void Read(const Value& value, const PropMesh*& prop) {
  const std::string path = "models/props/" + value.Text();
  if (!Assets().Has(path)) value.Fail("there is no " + path);
  // The resources keep the mesh, and the descriptions only point to it.
  prop = &Assets().Get<PropMesh>(path);
}

void Read(const Value& value, PropRow& row) {
  value.AllowKeys({"model", "at", "to", "count", "yaw", "scale", "y", "mirror"});
  Read(value.Require("model"), row.model);
  row.at = GroundPoint(value.Require("at"));
  row.to = value["to"] ? GroundPoint(value["to"]) : row.at;
  // With `to`, two props are the default, one at each end. A written `count` replaces it, and 0
  // sets out none.
  row.count = value["to"] ? 2 : 1;
  value.Take("count", row.count, 0, kMostProps);
  value.Take("yaw", row.yaw);
  value.Take("scale", row.scale);
  Read(value["y"], row.y);
  value.Take("mirror", row.mirror);
}

void Read(const Value& value, PropScatter& scatter) {
  value.AllowKeys({"model", "count", "clump", "scale", "afloat"});
  Read(value.Require("model"), scatter.model);
  scatter.count = value.Require("count").Between(0, kMostProps);
  value.Take("clump", scatter.clump, 0, kMostProps);
  value.Take("scale", scatter.scale);
  value.Take("afloat", scatter.afloat);
}

void Read(const Value& value, Garnish& garnish) {
  using enum Garnish::Place;
  value.AllowKeys({"model", "on", "chance"});
  Read(value.Require("model"), garnish.model);
  garnish.on = value.Require("on").OneOf<Garnish::Place>({{"floor", Floor}, {"wall", WallFace}, {"strip", Strip}});
  Read(value.Require("chance"), garnish.chance);
}

std::vector<PlacedProp> PlaceProps(const std::vector<PropRow>& rows, const std::vector<PropScatter>& scatters,
                                   const Landscape& land, const Soil& soil, RandomStream dice) {
  PropPlanter planter(land, soil, dice);
  // Rows have to come first, so that the strewn props keep away from them. All scatters share one
  // stream, so a change to one moves those after it.
  for (const PropRow& row : rows) planter.SetOut(row);
  for (const PropScatter& scatter : scatters) planter.Strew(scatter);
  return planter.Take();
}

std::vector<PlacedProp> PlaceGarnish(const std::vector<Garnish>& garnishes, const MapLayout& layout,
                                     RandomStream dice) {
  std::vector<PlacedProp> placed;
  for (const MapCell cell : kMapCells) {
    for (const Garnish& garnish : garnishes) {
      const std::optional<Pose> pose = GarnishPose(garnish.on, layout, cell, dice);
      // The first garnish that succeeds takes the cell, so the order of the list matters: of two
      // that both suit it at a chance of 0.5, the second gets it a quarter of the time.
      if (!pose || dice.Float(0, 1) >= garnish.chance) continue;
      placed.push_back({garnish.model, *pose});
      break;
    }
  }
  return placed;
}

}  // namespace tt
