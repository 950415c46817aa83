#include "engine/lighting.h"

#include "engine/describe.h"

namespace tt {

void Read(const Value& value, Daylight& daylight) {
  value.AllowKeys(
      {"pitch", "yaw", "sun", "sky", "bounce", "rim", "backdropTop", "backdropBottom", "vignette", "shadowReach"});
  const auto take = [&value](std::string_view key, auto& field) { field = value[key].Or(field); };
  take("pitch", daylight.pitch);
  take("yaw", daylight.yaw);
  take("sun", daylight.sun);
  take("sky", daylight.sky);
  take("bounce", daylight.bounce);
  take("rim", daylight.rim);
  take("backdropTop", daylight.backdropTop);
  take("backdropBottom", daylight.backdropBottom);
  take("vignette", daylight.vignette);
  take("shadowReach", daylight.shadowReach);
}

TT_DESCRIBE(Lighting) { TT_FIELD(_daylight); }

}  // namespace tt
