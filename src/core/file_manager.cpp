/*
 * Holds the player's progress as one XML tree and moves it to and from one encrypted file. Public
 * getters and setters turn their arguments into a route of element names, which is walked to read
 * a value and extended to write one. They all share the single `save` object, so `InitializeData`
 * has to come first: it sets the path and the cipher and fills the tree.
 */
#include "core/file_manager.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/my_const.h"
#include "core/number_text.h"
#include "core/save_cipher.h"
#include "engine/log.h"

namespace tt {
namespace {

constexpr const char* kFolderName = "SavesDir";
constexpr const char* kDataFileName = "QMRSave.sav";
constexpr const char* kRoot = "SaveData";
constexpr const char* kPageCard = "Card";
constexpr const char* kPageMedal = "Medal";
constexpr const char* kPageNormal = "Normal";
constexpr const char* kPageADDate = "ADDate";

struct Save {
  pugi::xml_document xmlDoc;
  std::string path;
  // Empty until `InitializeData` has run; `XmlSave` refuses to write while it is.
  std::optional<SaveCipher> cipher;
  /// The file may hold progress that could not be read, so it must not be replaced.
  bool keepFile = false;
  // Stays set even if a later save succeeds; only `InitializeData` clears it.
  bool lost = false;
};
Save save;

/// The element names from a page down to a value.
using Route = std::vector<std::string>;

// Row 3, column 2 of the "Card" page becomes Card / Row_3 / Column_2, looked up below the root.
Route CellRoute(const char* page, int row, int column) {
  return {page, MyConst::SaveKey("Row_", row), MyConst::SaveKey("Column_", column)};
}

// One level deeper than a card cell, so that both attributes of a medal lie side by side under its
// column.
Route MedalRoute(int map, int medal, FileManager::_MedalAttribute attribute) {
  Route route = CellRoute(kPageMedal, map, medal);
  route.emplace_back(attribute == FileManager::_MedalAttribute::_MedalIsHas ? "_MedalIsHas" : "_MedalIsNew");
  return route;
}

// A missing step yields a null node, whose children are null as well, so a broken route ends in a
// null node without checks on the way.
pugi::xml_node Find(const Route& route) {
  pugi::xml_node element = save.xmlDoc.child(kRoot);
  for (const std::string& name : route) element = element.child(name.c_str());
  return element;
}

pugi::xml_node ChildOrNew(pugi::xml_node parent, const char* name) {
  const pugi::xml_node child = parent.child(name);
  return child ? child : parent.append_child(name);
}

pugi::xml_node FindOrMake(const Route& route) {
  pugi::xml_node element = ChildOrNew(save.xmlDoc, kRoot);
  for (const std::string& name : route) element = ChildOrNew(element, name.c_str());
  return element;
}

// "0" stands in only for a missing element; one that exists without text gives an empty string.
std::string Load(const Route& route) {
  const pugi::xml_node element = Find(route);
  return element ? element.text().get() : "0";
}

void Write(const Route& route, const std::string& value) { FindOrMake(route).text().set(value.c_str()); }

/// 0 when it is absent, no whole number or negative.
int LoadInt(const Route& route) { return std::max(ParseInt(Load(route)).value_or(0), 0); }

void CreateOriginalXML() {
  // The tree may still hold a document that parsed but was refused, and the new pages must not be
  // added to it.
  save.xmlDoc.reset();
  for (const char* page : {kPageCard, kPageMedal, kPageNormal, kPageADDate}) FindOrMake({page});
}

// The flag is set before the event goes out, so a handler whose own save fails cannot raise it
// again.
void LoseProgress() {
  if (std::exchange(save.lost, true)) return;
  FileManager::ProgressLost.Raise();
}

// Tries QMRSave.sav.damaged, then .damaged-2, .damaged-3 and so on, because a rename would replace
// an earlier kept file. A failed rename throws, and `InitializeData` then leaves the save where it
// is.
void SetAside() {
  std::string aside = save.path + ".damaged";
  for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++number) {
    aside = fmt::format("{}.damaged-{}", save.path, number);
  }
  std::filesystem::rename(save.path, aside);
  LogError("the save is damaged or was written with another key; it is kept as {}", aside);
}

/// Only the save's own root may stand at the top: a write would add a second one beside any other.
bool HoldsOneSave(const pugi::xml_document& document) {
  const auto elements = std::ranges::count(document.children(), pugi::node_element, &pugi::xml_node::type);
  return elements == 1 && std::string_view(document.document_element().name()) == kRoot;
}

/// False when there is no file to go on from. Throws `std::system_error` when there is one that cannot be handled.
bool XMLLoadData() {
  // The link itself is examined, so a dangling link counts as a file. Reading it then throws,
  // which protects it, where a plain existence test would have begun a new save.
  if (!std::filesystem::exists(std::filesystem::symlink_status(save.path))) return false;
  const std::optional<std::string> text = save.cipher->Decrypt(ReadWholeFile(save.path));
  if (text && save.xmlDoc.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8) &&
      HoldsOneSave(save.xmlDoc))
    return true;
  SetAside();
  return false;
}

}  // namespace

void FileManager::InitializeData(const std::string& dataFolder, std::string_view key) {
  save.cipher.emplace(key);
  save.path = std::filesystem::path(dataFolder) / kFolderName / kDataFileName;
  save.keepFile = false;
  save.lost = false;
  try {
    if (XMLLoadData()) return;
  } catch (const std::system_error& fault) {
    LogError("{}; it is left as it is, and this run's progress will not be saved", fault.what());
    save.keepFile = true;
    LoseProgress();
  }
  CreateOriginalXML();
  // Saving the empty document at once reveals an unwritable folder at start-up. After a fault this
  // must be skipped, since it would replace the file that could not be read.
  if (!save.keepFile) XmlSave();
}

bool FileManager::XmlSave() {
  if (save.keepFile || !save.cipher) {
    LogError("the game was not saved: {} could not be opened at start-up", save.path);
    LoseProgress();
    return false;
  }
  std::ostringstream text;
  save.xmlDoc.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  try {
    // Needed on the first run, when the folder does not exist yet; `ReplaceFile` does not create
    // it.
    std::filesystem::create_directories(std::filesystem::path(save.path).parent_path());
    ReplaceFile(save.path, save.cipher->Encrypt(text.str()));
    // File system and system errors both derive from this type. `keepFile` stays false here, so
    // the next call tries to write again.
    return true;
  } catch (const std::runtime_error& fault) {
    LogError("the game was not saved: {}", fault.what());
    LoseProgress();
    return false;
  }
}

bool FileManager::ProgressIsKept() { return !save.lost; }

const std::string& FileManager::CompletePath() { return save.path; }

std::string FileManager::LoadXML_Card(int rowID, int column) { return Load(CellRoute(kPageCard, rowID, column)); }

void FileManager::WriteInXML_Card(int rowID, int column, const std::string& Value) {
  Write(CellRoute(kPageCard, rowID, column), Value);
}

std::string FileManager::LoadXML_Medal(int rowID, int columnMedal, _MedalAttribute ma) {
  return Load(MedalRoute(rowID, columnMedal, ma));
}

void FileManager::WriteInXML_Medal(int rowLevel, int columnMedal, _MedalAttribute Attributes,
                                   const std::string& Value) {
  Write(MedalRoute(rowLevel, columnMedal, Attributes), Value);
}

// Text that is no whole number, or a negative one, counts as not set.
bool FileManager::LoadFlag_Medal(int rowID, int columnMedal, _MedalAttribute ma) {
  return LoadInt(MedalRoute(rowID, columnMedal, ma)) != 0;
}

std::string FileManager::LoadXML_Normal(const std::string& key) { return Load({kPageNormal, key}); }

void FileManager::WriteInXML_Normal(const std::string& key, const std::string& value) {
  Write({kPageNormal, key}, value);
}

void FileManager::WriteInXML_Normal(const std::string& key, int value) {
  WriteInXML_Normal(key, std::to_string(value));
}

void FileManager::WriteInXML_Normal(const std::string& key, float value) { WriteInXML_Normal(key, NumberText(value)); }

// Tells a missing key from a stored "0", which `LoadXML_Normal` cannot.
bool FileManager::HasXML_Normal(const std::string& key) { return !Find({kPageNormal, key}).empty(); }

// With `highest` 81, "99" gives 81 and "-3" gives 0. Text made only of digits that `ParseInt`
// still rejects is taken as too large and gives `highest`. `highest` must not be negative, as
// `std::clamp` needs ordered bounds.
int FileManager::LoadInt_Normal(const std::string& key, int highest) {
  const std::string stored = LoadXML_Normal(key);
  if (const std::optional<int> value = ParseInt(stored)) return std::clamp(*value, 0, highest);
  const bool digitsOnly = !stored.empty() && stored.find_first_not_of("0123456789") == std::string::npos;
  return digitsOnly ? highest : 0;
}

std::optional<float> FileManager::LoadFloat_Normal(const std::string& key) {
  // Without the check a missing key would read as "0" and pass for a real zero.
  return HasXML_Normal(key) ? ParseFloat(LoadXML_Normal(key)) : std::nullopt;
}

std::string FileManager::LoadXML_ADDate(const std::string& key) { return Load({kPageADDate, key}); }

void FileManager::WriteInXML_ADDate(const std::string& key, const std::string& value) {
  Write({kPageADDate, key}, value);
}

int FileManager::LoadInt_ADDate(const std::string& key) { return LoadInt({kPageADDate, key}); }

int FileManager::Gold() { return LoadInt_Normal(MyConst::AllGold); }

void FileManager::AddGold(int amount) {
  // The sum is made in 64 bits, because 2147483000 + 1000 would overflow an int; it is cut to
  // 2147483647. With 30 gold, spending 50 leaves 0.
  const std::int64_t gold = std::clamp<std::int64_t>(std::int64_t{Gold()} + amount, 0, INT_MAX);
  WriteInXML_Normal(MyConst::AllGold, static_cast<int>(gold));
}

}  // namespace tt
