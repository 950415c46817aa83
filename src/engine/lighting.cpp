/*
 * Fills a `Daylight` from a content value key by key, and describes the one field of `Lighting`.
 */
#include "engine/lighting.h"

#include "engine/describe.h"

namespace tt {

void Read(const Value& value, Daylight& daylight) {
  // A new field needs its key both in this list and in a `Take` below, under the same spelling.
  value.AllowKeys({"pitch", "yaw", "sun", "sky", "bounce", "rim", "front", "backdropTop", "backdropBottom", "vignette",
                   "shadowReach"});
  value.Take("pitch", daylight.pitch);
  value.Take("yaw", daylight.yaw);
  value.Take("sun", daylight.sun);
  value.Take("sky", daylight.sky);
  value.Take("bounce", daylight.bounce);
  value.Take("rim", daylight.rim);
  value.Take("front", daylight.front);
  value.Take("backdropTop", daylight.backdropTop);
  value.Take("backdropBottom", daylight.backdropBottom);
  value.Take("vignette", daylight.vignette);
  value.Take("shadowReach", daylight.shadowReach);
}

TT_DESCRIBE(Lighting) { TT_FIELD(_daylight); }

}  // namespace tt
