/*
 * Looks up interface texts by file and entry and gives them in the current edition. GetWord and
 * Phrase both lead to GetText, which throws for an unknown key. Phrase fields are checked through
 * the same FindEntry as they are read, while Phrase constants only record their key when built.
 */
#include "core/word_manager.h"

#include <algorithm>

#include "engine/resources.h"

namespace tt {
namespace {

const TextFile::Entry* FindEntry(std::string_view key) {
  const std::size_t dot = key.find('.');
  const std::string path = fmt::format("texts/{}", key.substr(0, dot));
  // Must come before dot + 1 is used, which would wrap to 0 for a key without a dot. The key
  // "battle.waves_left" gives the file texts/battle and the entry waves_left.
  if (dot == std::string_view::npos || !Assets().Has(path)) return nullptr;
  const auto& entries = Assets().Get<TextFile>(path).entries;
  const auto entry = entries.find(key.substr(dot + 1));
  return entry == entries.end() ? nullptr : &entry->second;
}

bool IsWord(WordNumber word) { return word >= WordNumber::_1 && word <= WordNumber::_23; }

std::vector<std::string>& CodeKeys() {
  // Local to the function, so it exists even when a constant in another source file is built first
  // at start-up.
  static std::vector<std::string> keys;
  return keys;
}

}  // namespace

std::string WordManager::GetWord(WordNumber wordNumber) {
  // The enumerators count from 0: _7 has the value 6 and reads "words._7".
  return IsWord(wordNumber) ? GetText(fmt::format("words._{}", static_cast<int>(wordNumber) + 1)) : "";
}

const std::string& WordManager::GetText(std::string_view key) {
  const TextFile::Entry* entry = FindEntry(key);
  if (entry == nullptr) throw ContentError(fmt::format("texts: there is no text '{}'", key));
  return IsEnglish() ? entry->english : entry->chinese;
}

Phrase::Phrase(std::string_view key) : _key(key) {
  if (std::ranges::count(CodeKeys(), _key) == 0) CodeKeys().push_back(_key);
}

const std::vector<std::string>& Phrase::NamedInCode() { return CodeKeys(); }

TextFile TextFile::Load(Resources& resources, const std::string& path) {
  TextFile file;
  ErrorList errors;
  const Value document = resources.Document(path);
  for (const Value::Entry& entry : document.Entries()) {
    // Faults are gathered, so that one bad entry does not hide those after it.
    errors.Try([&] {
      entry.value.AllowKeys({"en", "zh"});
      file.entries[entry.key] = {entry.value.Require("en").Text(), entry.value.Require("zh").Text()};
    });
  }
  errors.ThrowIfAny();
  return file;
}

void Read(const Value& value, WordNumber& out) {
  const std::string_view text = value.Text();
  const int number = text.starts_with('_') ? ParseInt(text.substr(1)).value_or(0) : 0;
  // "_7" becomes 6. Text without the underscore or a number ends as -1, which IsWord rejects, as
  // it does the 23 from "_24".
  out = static_cast<WordNumber>(std::max(number, 0) - 1);
  if (!IsWord(out)) value.Fail("a word number runs from _1 to _23");
}

void Read(const Value& value, WordManager::GameEdition& out) {
  using enum WordManager::GameEdition;
  out = value.OneOf<WordManager::GameEdition>({{"chinese", Chinese}, {"english", English}});
}

void Read(const Value& value, Phrase& out) {
  out._key = value.Or<std::string>("");
  // An empty phrase passes, since a field may be left unset.
  if (out && FindEntry(out._key) == nullptr) value.Fail("there is no text '" + out._key + "'");
}

}  // namespace tt
