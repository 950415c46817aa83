#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content.h"

namespace tt {

/// The assets folder, and everything loaded from it so far.
///
/// A *file* is named relative to the folder ("sounds/click.ogg"); a *resource path* names a YAML file without its
/// ending ("CardObject/Weapon/SentryGun").
class Resources {
 public:
  explicit Resources(std::string folder);
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  [[nodiscard]] const std::string& Folder() const { return _folder; }
  /// Where `file` lies on disk, for libraries that open it themselves.
  [[nodiscard]] std::string DiskPath(std::string_view file) const;
  [[nodiscard]] bool HasFile(std::string_view file) const;
  [[nodiscard]] std::optional<std::string> ReadFile(std::string_view file) const;
  /// The files at any depth under `folder` ("" for all) that end in `ending`, sorted, without that ending.
  [[nodiscard]] std::vector<std::string> List(std::string_view folder, std::string_view ending = ".yaml") const;

  [[nodiscard]] bool Has(std::string_view path) const;
  /// The parsed YAML at a resource path. Throws `ContentError` when it is missing or broken.
  Value Document(std::string_view path);

  /// The `T` at `path`, made on first use by `static T T::Load(Resources&, const std::string& path)` and then kept
  /// for as long as this object. Throws `ContentError`, also when loading it needs itself.
  template <class T>
  const T& Get(std::string_view path) {
    const Maker make = [](Resources& self, const std::string& key) -> std::shared_ptr<const void> {
      return std::shared_ptr<const T>(new T(T::Load(self, key)));
    };
    return *static_cast<const T*>(Cached(typeid(T), path, make));
  }

  /// Makes `file` read as `text`, whatever the disk holds. What was loaded from it is loaded anew when next asked
  /// for; references already handed out stay valid.
  void Provide(std::string_view file, std::string text);
  /// Undoes `Provide`.
  void Withdraw(std::string_view file);

 private:
  using Maker = std::shared_ptr<const void> (*)(Resources&, const std::string&);
  using Key = std::pair<std::string, std::type_index>;
  void Forget(std::string_view file);
  const void* Cached(std::type_index type, std::string_view path, Maker make);

  std::string _folder;
  std::map<std::string, std::string, std::less<>> _provided;
  std::map<Key, std::shared_ptr<const void>> _loaded;
  std::set<Key> _loading;
  std::vector<std::shared_ptr<const void>> _replaced;
};

/// The game's assets: $TROWEL_ASSETS, or share/trowel/assets beside the folder of the running program.
Resources& Assets();

}  // namespace tt
