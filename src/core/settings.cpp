/*
 * Reads the settings file into a Settings value and checks the save key on the way, before a
 * SaveCipher is built from it. Each level lists its permitted keys before they are read, so a new
 * setting belongs in both places.
 */
#include "core/settings.h"

#include "core/save_cipher.h"
#include "engine/resources.h"

namespace tt {
namespace {

AdIdentifiers ReadAds(const Value& value) {
  value.AllowKeys({"app", "pass", "hour", "day"});
  // Filled by position, so the order must match the fields of AdIdentifiers.
  return {value.Require("app").Text(), value.Require("pass").Text(), value.Require("hour").Text(),
          value.Require("day").Text()};
}

}  // namespace

const Settings& Settings::Get() { return Assets().Get<Settings>("settings"); }

Settings Settings::Load(Resources& resources, const std::string& path) {
  const Value file = resources.Document(path);
  file.AllowKeys({"save_key", "edition", "advertisements"});

  Settings settings;
  const Value key = file.Require("save_key");
  settings.saveKey = key.Text();
  // The message gives the rule and leaves out the key's text.
  if (!SaveCipher::IsKey(settings.saveKey)) key.Fail("save_key must be exactly 32 digits");

  // Optional: when it is left out or "system", the edition stays unset.
  const Value edition = file["edition"];
  if (edition && edition.Text() != "system") settings.edition = edition.As<WordManager::GameEdition>();

  const Value ads = file.Require("advertisements");
  ads.AllowKeys({"chinese", "english", "day_interstitial"});
  settings.chineseAds = ReadAds(ads.Require("chinese"));
  settings.englishAds = ReadAds(ads.Require("english"));
  settings.dayInterstitial = ads.Require("day_interstitial").Text();
  return settings;
}

}  // namespace tt
