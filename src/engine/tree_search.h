#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace tt {

/// The steps of a path such as "Head/Muzzle".
inline std::vector<std::string_view> PathSteps(std::string_view path) {
  std::vector<std::string_view> steps;
  for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
    steps.push_back(path.substr(0, slash));
    path.remove_prefix(slash + 1);
  }
  steps.push_back(path);
  return steps;
}

/// The shallowest descendant of `root` that `matches`, in a tree that keeps its `children` by value or by pointer.
template <class Tree, class Matches, class Children>
Tree* NearestBelow(Tree& root, Matches matches, Children children) {
  std::vector<Tree*> queue{&root};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (auto& held : queue[i]->*children) {
      if constexpr (requires { *held; }) {
        queue.push_back(&*held);
      } else {
        queue.push_back(&held);
      }
      if (matches(*queue.back())) return queue.back();
    }
  }
  return nullptr;
}

}  // namespace tt
