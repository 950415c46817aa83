#pragma once

// The interface texts lie in assets/texts/, one file for each area of the game, each entry in both editions:
//
//   waves_left: {en: "{} waves left", zh: "还剩{}波"}      # in texts/battle.yaml: the key "battle.waves_left"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/content.h"

namespace tt {

class Resources;

/// The numbered texts of texts/words.yaml.
enum class WordNumber {
  _1,
  _2,
  _3,
  _4,
  _5,
  _6,
  _7,
  _8,
  _9,
  _10,
  _11,
  _12,
  _13,
  _14,
  _15,
  _16,
  _17,
  _18,
  _19,
  _20,
  _21,
  _22,
  _23
};
void Read(const Value& value, WordNumber& out);

/// Gives the interface's texts in the current edition.
class WordManager {
 public:
  enum class GameEdition { Chinese, English };

  /// Set at start-up, before the first text is read.
  static inline GameEdition _NewGameEdition = GameEdition::Chinese;
  static bool IsEnglish() { return _NewGameEdition == GameEdition::English; }

  /// Empty for a number that is none of the enumeration's.
  static std::string GetWord(WordNumber wordNumber);
  /// The text with a key such as "battle.pause". Throws `ContentError` when there is none.
  static const std::string& GetText(std::string_view key);
};
/// "chinese" or "english".
void Read(const Value& value, WordManager::GameEdition& out);

/// Names an interface text: as a field (`_phrase: battle.pause`), which is checked when its template loads, or as a
/// constant (`const Phrase kPause{"battle.pause"};`), which `trowel-dev lint` checks.
class Phrase {
 public:
  Phrase() = default;
  explicit Phrase(std::string_view key);
  /// The keys of all such constants in the program.
  static const std::vector<std::string>& NamedInCode();

  explicit operator bool() const { return !_key.empty(); }
  [[nodiscard]] const std::string& Text() const { return WordManager::GetText(_key); }
  /// The text with its "{}" or "{0}" places filled.
  template <class... Args>
  [[nodiscard]] std::string With(const Args&... args) const {
    return fmt::vformat(Text(), fmt::make_format_args(args...));
  }

 private:
  friend void Read(const Value& value, Phrase& out);

  std::string _key;
};
void Read(const Value& value, Phrase& out);

/// One file of assets/texts/.
struct TextFile {
  struct Entry {
    std::string english;
    std::string chinese;
  };
  std::map<std::string, Entry, std::less<>> entries;

  static TextFile Load(Resources& resources, const std::string& path);
};

}  // namespace tt
