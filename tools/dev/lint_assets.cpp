// Checks of what the templates and the code name: pooled templates, behaviours that need another, models and texts.

#include <algorithm>
#include <utility>

#include "core/card_data.h"
#include "core/object_pool.h"
#include "core/word_manager.h"
#include "dev/lint.h"
#include "engine/model.h"
#include "engine/resources.h"
#include "platform/fonts.h"

namespace tt {
namespace {

/// The pool is keyed by name alone.
void CheckPoolNames(Lint& lint) {
  // Maps the last part of a path to the first path that had it: Env/Env1 is kept under Env1. A
  // later path with the same name is the one reported, and the message names the first.
  std::map<std::string, std::string> pathsByName;
  for (const char* folder : {"Archaeologists", "CardObject", "Env", MyConst::PoolPath}) {
    for (const std::string& path : Assets().List(folder)) {
      const auto [first, isNew] = pathsByName.emplace(path.substr(path.rfind('/') + 1), path);
      if (!isNew) lint.Error(path + ".yaml", "the pool cannot tell it from {}", first->second);
    }
  }
  // Looks from the other side: a name in the code without a template would otherwise come to light
  // only when something spawns it.
  for (const Name name : Pooled::NamedInCode()) {
    const std::string path = fmt::format("{}/{}", MyConst::PoolPath, name.Text());
    if (!Assets().Has(path)) lint.Error(path + ".yaml", "the code spawns it, but it is missing");
  }
}

/// Behaviours that act through another behaviour of their own node, and do nothing without it.
constexpr std::pair<std::string_view, std::string_view> kNeedsBeside[] = {{"RollerBombHP", "RollerBomb"}};

// Goes through the lineage, so a class derived from the wanted one will do as well.
bool Holds(const NodePlan& node, std::string_view kind) {
  return std::ranges::any_of(node.behaviours, [&](const BehaviourPlan& behaviour) {
    return std::ranges::any_of(behaviour.kind->lineage, [&](const BehaviourClass* line) { return line->name == kind; });
  });
}

void CheckPartnersIn(Lint& lint, const NodePlan& node) {
  for (const BehaviourPlan& behaviour : node.behaviours) {
    for (const auto& [kind, partner] : kNeedsBeside) {
      // The needy behaviour is matched by its exact name, the partner through its lineage. The
      // partner must be on the same node; one on a parent or child does not count.
      if (behaviour.kind->name == kind && !Holds(node, partner))
        lint.Error(behaviour.where.Where(), "{} does nothing without a {} beside it", kind, partner);
    }
  }
  for (const NodePlan& child : node.children) CheckPartnersIn(lint, child);
}

void CheckPartners(Lint& lint) {
  for (const auto& entry : lint.Templates()) CheckPartnersIn(lint, entry.second->Plan());
}

void CheckModels(Lint& lint) {
  // Loading is the whole check. Each model gets its own Try, so the first bad one does not hide
  // the others.
  for (const std::string& path : Assets().List("models")) lint.Try([&] { Assets().Get<Model>(path); });
}

/// The lead bytes of the Chinese characters in UTF-8.
bool HasChinese(std::string_view text) {
  // These lead bytes cover U+4000 to U+9FFF: U+4E2D, for example, is E4 B8 AD. The bytes that
  // follow a lead byte lie between 80 and BF, so they cannot match, nor can an accented letter
  // such as C3 A9. The parameter is unsigned because a plain char may be negative, and the
  // comparison would then fail.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; });
}

// Checks one text in both editions. It serves the text files and the card table alike, so the same
// rules hold for both.
void CheckEditions(Lint& lint, Fonts& fonts, const std::string& where, std::string_view english,
                   std::string_view chinese) {
  if (english.empty() || chinese.empty()) lint.Error(where, "an edition's text is missing");
  for (const char32_t missing : fonts.Missing(english) + fonts.Missing(chinese)) {
    lint.Error(where, "no font has the character U+{:04X}", static_cast<std::uint32_t>(missing));
  }
  if (HasChinese(english)) lint.Error(where, "the English text holds Chinese");
  // Compares the number of braces, not their order or content. "{} of {}" has two, so a
  // translation with one is reported.
  if (std::ranges::count(english, '{') != std::ranges::count(chinese, '{'))
    lint.Error(where, "the editions differ in their places to fill");
}

void CheckTexts(Lint& lint) {
  Fonts fonts;
  for (const std::string& path : Assets().List("texts")) {
    lint.Try([&] {
      for (const auto& [key, text] : Assets().Get<TextFile>(path).entries) {
        CheckEditions(lint, fonts, fmt::format("{}.yaml: {}", path, key), text.english, text.chinese);
      }
    });
  }
  // The result is not needed. What counts is whether looking up a key that the code names throws
  // or warns, which Try turns into an error.
  for (const std::string& key : Phrase::NamedInCode()) lint.Try([&] { WordManager::GetText(key); });

  const CardDataTable& texts = CardData::Texts();
  for (int row = 1; row < texts.NumberOfRows; ++row) {
    // Rows without a key are passed over. Of the others, column 1 is checked as the English text
    // and column 2 as the Chinese.
    if (texts.GetValue(row, 0).empty()) continue;
    CheckEditions(lint, fonts, fmt::format("{}: {}", CardData::kAssetFile, texts.GetValue(row, 0)),
                  texts.GetValue(row, 1), texts.GetValue(row, 2));
  }
}

const Lint::Check kPoolNames("pool names", CheckPoolNames);
const Lint::Check kPartners("partners", CheckPartners);
const Lint::Check kModels("models", CheckModels);
const Lint::Check kTexts("texts", CheckTexts);

}  // namespace
}  // namespace tt
