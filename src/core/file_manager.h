#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event.h"

namespace tt {

/// The player's progress: one XML document in memory, and one encrypted file.
///
/// Every value is text, and a missing one reads as "0". A write changes only the document; `XmlSave` writes the file.
class FileManager {
 public:
  enum class _MedalAttribute { _MedalIsHas, _MedalIsNew };

  /// Opens the save under `dataFolder`, or begins one. A damaged file is set aside, and one that cannot be opened is
  /// left alone for the whole run; either way the game goes on with an empty document.
  static void InitializeData(const std::string& dataFolder, std::string_view key);
  /// A failure is logged, leaves the old file and gives false.
  static bool XmlSave();
  /// False once the file could not be opened at start-up or a write failed: this run's progress may never reach it.
  static bool ProgressIsKept();
  /// Raised the first time in a run that `ProgressIsKept` turns false, so that the player can be told.
  static inline Event<> ProgressLost;
  static const std::string& CompletePath();

  static std::string LoadXML_Card(int rowID, int column);
  static void WriteInXML_Card(int rowID, int column, const std::string& Value);

  static std::string LoadXML_Medal(int rowID, int columnMedal, _MedalAttribute ma);
  static void WriteInXML_Medal(int rowLevel, int columnMedal, _MedalAttribute Attributes, const std::string& Value);
  /// Whether that attribute is set.
  static bool LoadFlag_Medal(int rowID, int columnMedal, _MedalAttribute ma);

  static std::string LoadXML_Normal(const std::string& key);
  static void WriteInXML_Normal(const std::string& key, const std::string& value);
  static void WriteInXML_Normal(const std::string& key, int value);
  static void WriteInXML_Normal(const std::string& key, float value);
  static bool HasXML_Normal(const std::string& key);
  /// A count, a level or a flag: 0 when it is absent, no whole number or negative, and `highest` when it is above
  /// that, as a level won beyond the last one is the last one.
  static int LoadInt_Normal(const std::string& key, int highest = INT_MAX);
  /// Nothing when it is absent or no number.
  static std::optional<float> LoadFloat_Normal(const std::string& key);

  static std::string LoadXML_ADDate(const std::string& key);
  static void WriteInXML_ADDate(const std::string& key, const std::string& value);
  static int LoadInt_ADDate(const std::string& key);

  static int Gold();
  /// Pays, or spends when negative. The gold stops at 0 and at the largest int.
  static void AddGold(int amount);
};

}  // namespace tt
