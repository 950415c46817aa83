/*
 * Connects the view classes to template text. The Read overloads turn words into enum values, and
 * the describe blocks name the fields of each class, with shared ones listed once on the base
 * class. Showing::Begin also lives here, handing out the ids that tell one run of an effect from
 * the next.
 */
#include "engine/view.h"

#include "engine/describe.h"
#include "engine/mesh_view.h"
#include "engine/world.h"

namespace tt {

void Read(const Value& value, Stamp& stamp) {
  using enum Stamp;
  // A new stamp needs a word here as well as its enumerator, or no template can name it.
  stamp = value.OneOf<Stamp>({{"soft", Soft},     {"flash", Flash}, {"disc", Disc},   {"ring", Ring},
                              {"badge", Badge},   {"spark", Spark}, {"star", Star},   {"smoke", Smoke},
                              {"debris", Debris}, {"flame", Flame}, {"drop", Drop},   {"coin", Coin},
                              {"plus", Plus},     {"flake", Flake}, {"slash", Slash}, {"tile", Tile},
                              {"arrow", Arrow},   {"beam", Beam},   {"band", Band},   {"square", Square}});
}

void Read(const Value& value, Facing& facing) {
  facing = value.OneOf<Facing>({{"camera", Facing::Camera},
                                {"ground", Facing::Ground},
                                {"upright", Facing::Upright},
                                {"motion", Facing::Motion},
                                {"beam", Facing::Beam}});
}

Showing Showing::Begin() {
  // The count is raised before use, so the first id is 1 and a default Showing, with id 0, never
  // equals one that has begun.
  static std::uint64_t last = 0;
  return {++last, TheWorld().Time()};
}

TT_DESCRIBE(View) {
  TT_FIELD(_material);
  TT_FIELD(_shadows);
}

TT_DESCRIBE(MeshView) {}

TT_DESCRIBE(FlatView) {
  TT_FIELD(_shape);
  TT_FIELD(_glow);
  TT_FIELD(_onTop);
}

TT_DESCRIBE(Sprite) {
  TT_FIELD(_color);
  TT_FIELD(_size);
  TT_FIELD(_offset);
  TT_FIELD(_facing);
  TT_FIELD(_side);
}

TT_DESCRIBE(Line) {
  TT_FIELD(_color);
  TT_FIELD(_width);
}

TT_DESCRIBE(Trail) {
  TT_FIELD(_time);
  TT_FIELD(_color);
  TT_FIELD(_width);
}

TT_DESCRIBE(Projector) {
  TT_FIELD(_size);
  TT_FIELD(_reach);
}

}  // namespace tt
