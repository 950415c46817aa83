#pragma once

#include <optional>
#include <string>

#include "core/word_manager.h"

namespace tt {

/// The publisher's identifiers for one edition's advertisements.
struct AdIdentifiers {
  std::string app;
  // The advertisement units of the three rewards.
  std::string pass;
  std::string hour;
  std::string day;
};

/// assets/settings.yaml.
struct Settings {
  /// 32 digits. It must never reach the log.
  std::string saveKey;
  /// Nothing: as the system's language suggests.
  std::optional<WordManager::GameEdition> edition;
  AdIdentifiers chineseAds;
  AdIdentifiers englishAds;
  /// The unit of the daily reward where it is paid for an interstitial, and not for a video.
  std::string dayInterstitial;

  /// Throws `ContentError` when the file is missing or faulty.
  static const Settings& Get();
  static Settings Load(Resources& resources, const std::string& path);
};

}  // namespace tt
