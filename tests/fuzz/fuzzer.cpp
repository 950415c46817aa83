/*
 * Damages sound samples at random and feeds them to a reader. Mutator picks a sample and changes a
 * copy of it, often with a piece taken from another sample. Fuzz writes the input to a file before
 * it calls the reader, so the input outlives a crash, and removes the file only when every run has
 * passed. The seed and a factor for the number of runs come from the environment.
 */
#include "fuzz/fuzzer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/resources.h"

namespace tt {
namespace {

constexpr unsigned kSecondsToAHang = 30;

constexpr std::string_view kDigits = "0123456789.-";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_/";
// Mostly signs that mean something in YAML, and \xff, which no valid UTF-8 text contains.
constexpr std::string_view kSigns = "[]{}:,|#&*!@'\"<>/\\-~.^=ovIne \n\t\xff";
constexpr std::string_view kOddNumbers[] = {
    "0",   "-1", "1",  "2",   "0.5", "1e-30",      "1e-45",       "1e38",        "-1e38",
    "nan", "",   "57", "146", "999", "2147483647", "-2147483648", "99999999999", "100000"};

int Setting(const char* variable) {
  const char* text = std::getenv(variable);
  // An unset variable counts as 1, which serves both as the seed and as a factor that changes
  // nothing.
  return text != nullptr ? ParseInt(text).value() : 1;
}

class Mutator {
 public:
  // Keeps a reference, so the samples must outlive the mutator.
  Mutator(const std::vector<Sample>& samples, int seed) : _samples(samples), _random(seed) {}

  Sample Next() {
    Sample sample = _random.Pick(_samples);
    do {
      Mutate(sample.content);
    } while (_random.Int(0, 2) == 0);
    // Many at once, since a long text has only a few numbers that matter.
    for (int left = _random.Int(0, 4) == 0 ? _random.Int(1, 60) : 0; left > 0; --left) {
      const Span number = Run(sample.content, kDigits);
      sample.content.replace(number.at, number.length, _random.Pick(kOddNumbers));
    }
    return sample;
  }

 private:
  /// A stretch of a text.
  struct Span {
    std::size_t at = 0;
    std::size_t length = 0;
  };

  std::size_t PlaceIn(const std::string& text) { return _random.Int(0, static_cast<int>(text.size())); }

  // The length may reach past the end of the text, because `replace` and `substr` cut it off
  // there. Run and Line rely on this too.
  Span Bytes(const std::string& text) {
    const std::size_t at = PlaceIn(text);
    return {at, static_cast<std::size_t>(_random.Int(1, 16))};
  }

  /// The next run of such characters from some place on.
  Span Run(const std::string& text, std::string_view characters) {
    const std::size_t inside = text.find_first_of(characters, PlaceIn(text));
    // With no such character ahead, the empty span at 0 makes `put` insert at the front.
    if (inside == std::string::npos) return {};
    // Goes back to the start of the run, so a place inside a number still takes the whole number:
    // in "a: 12.5, b", landing on the 2 gives at = 3 and length = 4. If the run starts the text,
    // npos + 1 wraps round to 0.
    const std::size_t at = text.find_last_not_of(characters, inside) + 1;
    return {at, text.find_first_not_of(characters, at) - at};
  }

  Span Line(const std::string& text) {
    const std::size_t at = text.rfind('\n', PlaceIn(text)) + 1;
    // The line break belongs to the line, so that deleting a line leaves no empty one behind.
    return {at, std::min(text.find('\n', at), text.size()) + 1 - at};
  }

  // Most changes keep the text's shape, or few inputs would get past the parser.
  void Mutate(std::string& text) {
    const std::string& donor = _random.Pick(_samples).content;
    const auto put = [&text](Span span, std::string_view piece) { text.replace(span.at, span.length, piece); };
    // Replaces a part of the text with the same kind of part from the donor, such as a line with a
    // line. The donor is never the text itself, which is a copy, so the view stays valid during
    // the replacement.
    const auto borrow = [&](auto part) {
      const Span from = part(donor);
      put(part(text), std::string_view(donor).substr(from.at, from.length));
    };
    const std::string_view number = _random.Pick(kOddNumbers);
    const char sign = _random.Int(0, 4) == 0 ? static_cast<char>(_random.Bits()) : _random.Pick(kSigns);
    switch (_random.Int(0, 12)) {
      case 0:
        return borrow([this](const std::string& from) { return Bytes(from); });
      case 1:
        return borrow([this](const std::string& from) { return Line(from); });
      case 2:
      case 3:
        return borrow([this](const std::string& from) { return Run(from, kLetters); });
      case 4:
        return put(Line(text), "");
      case 5:
        // Now and then the text loses everything from some place on, as a file does that was only
        // partly written.
        return put(_random.Int(0, 4) == 0 ? Span{PlaceIn(text), text.size()} : Bytes(text), "");
      case 6:
      case 7:
        // A length of 0 inserts the sign, and a length of 1 overwrites a character with it.
        return put({PlaceIn(text), _random.Bits() % 2}, {&sign, 1});
      default:
        return put(Run(text, kDigits), number);
    }
  }

  const std::vector<Sample>& _samples;
  RandomStream _random;
};

}  // namespace

std::vector<Sample> SamplesIn(const std::vector<std::string>& folders) {
  std::vector<Sample> samples;
  for (const std::string& folder : folders) {
    for (const std::string& path : Assets().List(folder)) samples.push_back({path, *Assets().ReadFile(path + ".yaml")});
  }
  return samples;
}

void Fuzz(int runs, const std::vector<Sample>& samples, const std::function<bool(const Sample&)>& read) {
  const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
  // Named after the test, so that tests do not overwrite each other's input.
  const auto kept = std::filesystem::temp_directory_path() / fmt::format("fuzz-{}.input", test);
  Mutator mutator(samples, Setting("FUZZ_SEED"));
  runs *= Setting("FUZZ_TIMES");
  int accepted = 0;
  for (int run = 0; run < runs; ++run) {
    const Sample input = mutator.Next();
    // The temporary stream is closed at the end of this statement, so the input is on disk before
    // the reader can crash.
    std::ofstream(kept, std::ios::binary) << input.name << '\n' << input.content;
    // Nothing here handles SIGALRM, so it ends the process if the reader is still busy by then.
    alarm(kSecondsToAHang);
    EXPECT_NO_THROW(accepted += read(input)) << "see " << kept;
    alarm(0);
    // Also stops at failures from checks inside `read`. Returning here leaves the input file in
    // place.
    if (testing::Test::HasFailure()) return;
  }
  std::filesystem::remove(kept);
  fmt::print("{}: {} of {} inputs accepted\n", test, accepted, runs);
  // If no input or every input is accepted, the damage is too heavy or too light to test the
  // reader.
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, runs);
}

}  // namespace tt
