/*
 * Lets asset text set the probe's fields and messages reach Ping, and logs each hook before the
 * test's callback acts.
 */
#include "probe.h"

#include "engine/describe.h"

namespace tt {

TT_DESCRIBE(Probe) {
  TT_FIELD(_number);
  TT_FIELD(_other);
  TT_FIELD(_friends);
  TT_FIELD(_call);
  TT_HANDLER(Ping);
}

void Probe::Note(const std::string& hook) {
  log.push_back(node().GetName().Text() + "." + hook);
  if (during) during(hook);
}

}  // namespace tt
