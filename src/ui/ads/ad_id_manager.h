#pragma once

#include <string>

#include "core/settings.h"

namespace tt {

/// The publisher's identifiers for the current edition. Those of its Android account serve on every platform.
class ADIDManager {
 public:
  static const std::string& GetAppID_Android() { return Ids().app; }
  static const std::string& GetPassRewardID_Android() { return Ids().pass; }
  static const std::string& GetHoueRewardID_Android() { return Ids().hour; }
  /// The daily reward's video.
  static const std::string& GetDayRewardID_Android() { return Ids().day; }
  /// The daily reward's interstitial, which is the same in both editions.
  static const std::string& GetDayRewardID_Android_C() { return Settings::Get().dayInterstitial; }

 private:
  static const AdIdentifiers& Ids() {
    return WordManager::IsEnglish() ? Settings::Get().englishAds : Settings::Get().chineseAds;
  }
};

}  // namespace tt
