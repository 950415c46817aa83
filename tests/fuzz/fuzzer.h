#pragma once

// A small mutating fuzzer that needs no help from the compiler. It finds most under the sanitizers:
//
//   FUZZ_SEED=7 FUZZ_TIMES=100 build/debug/bin/fuzz_tests --gtest_filter=*Maps
//
// One seed gives one run. The input being tried lies in fuzz-<test>.input in the temporary folder, and is still there
// after a crash or a hang.

#include <functional>
#include <string>
#include <vector>

#include "engine/random.h"

namespace tt {

/// A sound file, to be damaged.
struct Sample {
  std::string name;
  std::string content;
};

/// The assets at any depth under these folders.
std::vector<Sample> SamplesIn(const std::vector<std::string>& folders);

/// Gives `read` that many damaged samples, times $FUZZ_TIMES. It returns whether the reader accepted one. The test
/// fails when it throws, or when the reader accepts all or none; the process ends when it hangs.
void Fuzz(int runs, const std::vector<Sample>& samples, const std::function<bool(const Sample&)>& read);

}  // namespace tt
