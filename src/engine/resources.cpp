/*
 * Reads files from a folder overlaid with texts provided in memory, and caches the objects made
 * from them. Get goes through Cached, which runs the type's Load; that may ask for further
 * resources, so loads nest and the keys in progress are tracked to catch a cycle. Providing or
 * withdrawing a text moves the objects cached under its name to a list that keeps them alive, and
 * the next request loads afresh.
 */
#include "engine/resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tt {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kYaml = ".yaml";

std::string YamlFile(std::string_view path) { return std::string(path).append(kYaml); }

struct ParsedFile {
  Value root;

  static ParsedFile Load(Resources& resources, const std::string& path) {
    const std::string file = YamlFile(path);
    const std::optional<std::string> text = resources.ReadFile(file);
    if (!text) throw ContentError("assets/" + file + ":1: there is no such file");
    return {Value::Parse(*text, "assets/" + file)};
  }
};

std::string FindAssetsFolder() {
  if (const char* chosen = std::getenv("TROWEL_ASSETS")) return chosen;
  std::error_code ignored;
  // From a program at /usr/bin/game the two parent steps lead to /usr, and so to
  // /usr/share/trowel/assets.
  return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/trowel/assets";
}

}  // namespace

Resources::Resources(std::string folder) : _folder(std::move(folder)) {}

std::string Resources::DiskPath(std::string_view file) const { return _folder + "/" + std::string(file); }

bool Resources::HasFile(std::string_view file) const {
  std::error_code ignored;
  return _provided.contains(file) || fs::is_regular_file(DiskPath(file), ignored);
}

std::optional<std::string> Resources::ReadFile(std::string_view file) const {
  if (const auto provided = _provided.find(file); provided != _provided.end()) return provided->second;
  std::ifstream stream(DiskPath(file), std::ios::binary);
  // Opening a directory as a stream can succeed on Linux, so being a regular file is checked as
  // well.
  if (!stream || !HasFile(file)) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view ending) const {
  std::string prefix(folder);
  // The closing slash keeps "rigs" from also matching "rigs2/a.yaml".
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::set<std::string> found;
  const auto consider = [&](const std::string& file) {
    if (file.starts_with(prefix) && file.ends_with(ending)) found.insert(file.substr(0, file.size() - ending.size()));
  };
  std::error_code ignored;
  // With an error code, a folder missing on disk yields no entries instead of throwing, and
  // provided files are still listed.
  for (const auto& entry : fs::recursive_directory_iterator(DiskPath(prefix), ignored)) {
    if (entry.is_regular_file()) consider(entry.path().lexically_relative(_folder).generic_string());
  }
  for (const auto& [file, text] : _provided) consider(file);
  return {found.begin(), found.end()};
}

bool Resources::Has(std::string_view path) const { return HasFile(YamlFile(path)); }

Value Resources::Document(std::string_view path) { return Get<ParsedFile>(path).root; }

void Resources::Provide(std::string_view file, std::string text) {
  _provided[std::string(file)] = std::move(text);
  Forget(file);
}

void Resources::Withdraw(std::string_view file) {
  _provided.erase(std::string(file));
  Forget(file);
}

void Resources::Forget(std::string_view file) {
  // Cached keys may be resource paths or full file names: "rigs/a.yaml" drops entries under both
  // "rigs/a" and "rigs/a.yaml", whatever their type.
  const std::string_view path = file.substr(0, file.rfind('.'));
  std::erase_if(_loaded, [&](const auto& entry) {
    const bool stale = entry.first.first == path || entry.first.first == file;
    if (stale) _replaced.push_back(entry.second);
    return stale;
  });
}

const void* Resources::Cached(std::type_index type, std::string_view path, Maker make) {
  const Key key{path, type};
  if (const auto known = _loaded.find(key); known != _loaded.end()) return known->second.get();
  // The type is part of the key, so a rig may load the parsed document at its own path without
  // this counting as a cycle.
  if (!_loading.insert(key).second) throw ContentError("assets/" + YamlFile(path) + ":1: it needs itself to load");
  try {
    // The right side of an assignment is evaluated first, so when `make` throws, no empty entry is
    // left behind in the cache.
    const auto& made = _loaded[key] = make(*this, key.first);
    _loading.erase(key);
    return made.get();
  } catch (...) {
    _loading.erase(key);
    throw;
  }
}

Resources& Assets() {
  static Resources assets(FindAssetsFolder());
  return assets;
}

}  // namespace tt
