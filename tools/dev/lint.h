#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/template.h"

namespace tt {

/// One run of every check over the assets. It needs the game booted, and loads every template before the checks run.
class Lint {
 public:
  /// Add a check by defining one as a constant in a file of its own:
  ///
  ///   const Lint::Check kMaps("maps", [](Lint& lint) { ... lint.Error(path, "has no way down"); });
  ///
  /// A `ContentError` that it throws, and every warning that it logs, counts as an error too.
  struct Check {
    Check(std::string_view name, void (*run)(Lint&));
  };

  void Run();

  template <class... Args>
  void Error(std::string_view where, fmt::format_string<Args...> what, const Args&... args) {
    _errors.Add(fmt::format("{}: {}", where, fmt::vformat(what, fmt::make_format_args(args...))));
  }
  /// Runs `step`, keeps what it throws and warns of, and goes on. False when it threw.
  bool Try(const std::function<void()>& step);

  /// The templates and scenes that loaded, by resource path.
  [[nodiscard]] const std::map<std::string, const Template*>& Templates() const { return _templates; }
  /// Null for one that is missing or did not load.
  [[nodiscard]] const Template* Loaded(const std::string& path) const;
  /// Visits each behaviour of each node of each template.
  void ForEachBehaviour(const std::function<void(const BehaviourPlan&)>& visit) const;

  [[nodiscard]] const std::vector<std::string>& Errors() const { return _errors.Lines(); }
  /// The classes that could stand in a template but stand in none.
  [[nodiscard]] std::vector<std::string> UnusedBehaviours() const;

 private:
  ErrorList _errors;
  std::map<std::string, const Template*> _templates;
};

}  // namespace tt
