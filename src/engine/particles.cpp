/*
 * Turns the `particles` key of a template into a Particles behaviour with its list of sprays. Each
 * spray is read over the defaults of its struct, and a few defaults depend on keys read before
 * them, so the order of reading matters.
 */
#include "engine/particles.h"

#include "engine/describe.h"
#include "engine/template.h"

namespace tt {
namespace {

const TemplateKey kParticlesKey("particles", [](const Value& value, NodePlan& plan) {
  plan.Use("Particles", value).Set("_sprays", value);
});

Facing UsualFacing(Stamp shape) {
  switch (shape) {
    case Stamp::Spark:
      return Facing::Motion;
    case Stamp::Ring:
    case Stamp::Badge:
    case Stamp::Tile:
      return Facing::Ground;
    case Stamp::Beam:
    case Stamp::Band:
      return Facing::Beam;
    default:
      return Facing::Camera;
  }
}

}  // namespace

void Read(const Value& value, Spray& spray) {
  value.AllowKeys({"shape", "facing",   "color",   "size",   "vary",   "glow",    "count",     "rate",
                   "delay", "duration", "life",    "offset", "radius", "along",   "direction", "spread",
                   "flat",  "speed",    "gravity", "drag",   "spin",   "stretch", "follow"});
  value.Take("shape", spray.shape);
  // Needs the shape, which must be read first.
  spray.facing = value["facing"].Or(UsualFacing(spray.shape));
  value.Take("color", spray.color);
  value.Take("size", spray.size);
  value.Take("glow", spray.glow);
  value.Take("rate", spray.rate);
  // With a rate of 20 and no count there is no burst; with neither there is a burst of one.
  spray.count = value["count"].Or(spray.rate > 0 ? 0 : 1);
  // A lone particle gets exactly the size that is written. Other counts, and 0 with a rate, keep
  // the struct's share.
  spray.vary = value["vary"].Or(spray.count == 1 ? 0 : spray.vary);
  value.Take("delay", spray.delay);
  value.Take("duration", spray.duration);
  value.Take("life", spray.life);
  value.Take("offset", spray.offset);
  value.Take("radius", spray.radius);
  value.Take("along", spray.along);
  value.Take("direction", spray.direction);
  value.Take("spread", spray.spread);
  value.Take("flat", spray.flat);
  value.Take("speed", spray.speed);
  value.Take("gravity", spray.gravity);
  value.Take("drag", spray.drag);
  value.Take("spin", spray.spin);
  value.Take("stretch", spray.stretch);
  value.Take("follow", spray.follow);
  // A single 0.5 gives equal ends and passes; [2, 1] and [0, 1] fail.
  if (spray.life.x <= 0 || spray.life.y < spray.life.x) value.Fail("a particle's life must be above 0, least first");
}

void Read(const Value& value, Sprays& sprays) {
  // The list is const because copies of the effect share it.
  sprays = std::make_shared<const std::vector<Spray>>(value.As<std::vector<Spray>>());
}

TT_DESCRIBE(Particles) {
  TT_REQUIRED(_sprays);
  TT_FIELD(_length);
  TT_HANDLER(Play);
}

}  // namespace tt
