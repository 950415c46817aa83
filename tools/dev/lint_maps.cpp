// Every environment is a sound map.

#include "battle/map_checks.h"
#include "dev/lint.h"

namespace tt {
namespace {

// An environment without a written layout is reported and passed over, since there is no map to
// search for faults. The others give one error for each fault, placed at the layout itself.
void CheckMaps(Lint& lint) {
  for (const auto& [path, environment] : lint.Templates()) {
    if (!path.starts_with("Env/")) continue;
    const Value layout = environment->Plan().Written("MapLooks", "_layout");
    if (!layout) {
      lint.Error(path + ".yaml", "an environment needs a theme and a map");
      continue;
    }
    // A template that does not write this field counts as false.
    const bool onlyDown = environment->Plan().Written("LevelEnvData", "OnlyDown").Or(false);
    for (const std::string& fault : FindMapFaults(layout.As<MapLayout>(), onlyDown)) {
      lint.Error(layout.Where(), "{}", fault);
    }
  }
}

const Lint::Check kMaps("maps", CheckMaps);

}  // namespace
}  // namespace tt
