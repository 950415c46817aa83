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
  const auto take = [&value](std::string_view key, auto& field) { field = value[key].Or(field); };
  take("shape", spray.shape);
  spray.facing = value["facing"].Or(UsualFacing(spray.shape));
  take("color", spray.color);
  take("size", spray.size);
  take("glow", spray.glow);
  take("rate", spray.rate);
  spray.count = value["count"].Or(spray.rate > 0 ? 0 : 1);
  spray.vary = value["vary"].Or(spray.count == 1 ? 0 : spray.vary);
  take("delay", spray.delay);
  take("duration", spray.duration);
  take("life", spray.life);
  take("offset", spray.offset);
  take("radius", spray.radius);
  take("along", spray.along);
  take("direction", spray.direction);
  take("spread", spray.spread);
  take("flat", spray.flat);
  take("speed", spray.speed);
  take("gravity", spray.gravity);
  take("drag", spray.drag);
  take("spin", spray.spin);
  take("stretch", spray.stretch);
  take("follow", spray.follow);
  if (spray.life.x <= 0 || spray.life.y < spray.life.x) value.Fail("a particle's life must be above 0, least first");
}

void Read(const Value& value, Sprays& sprays) {
  sprays = std::make_shared<const std::vector<Spray>>(value.As<std::vector<Spray>>());
}

TT_DESCRIBE(Particles) {
  TT_REQUIRED(_sprays);
  TT_FIELD(_length);
  TT_HANDLER(Play);
}

}  // namespace tt
