#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/template.h"
#include "engine/world.h"

namespace tt {

/// Writes down every hook and message that reaches it, as "node.hook", and lets a test act inside them.
class Probe : public Behaviour {
  TT_BEHAVIOUR(Probe, Behaviour);

 public:
  static inline std::vector<std::string> log;

  std::function<void(const std::string& hook)> during;
  int _number = 0;
  Node* _other = nullptr;
  std::vector<Probe*> _friends;
  Binding _call;

 private:
  void Note(const std::string& hook);
  void OnCreate() override { Note(_other != nullptr ? "create with " + _other->GetName().Text() : "create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDestroy() override { Note("destroy"); }
  void Ping(int number) { Note("ping " + std::to_string(number)); }
};

/// An empty world, and templates made from text.
class ProbeTest : public ::testing::Test {
 protected:
  ProbeTest() { Probe::log.clear(); }

  static const Template& Load(const std::string& name, const std::string& text) {
    Assets().Provide("test/" + name + ".yaml", text);
    return Assets().Get<Template>("test/" + name);
  }
  static Node& Make(const std::string& name, const std::string& text = "behaviours: {Probe: }") {
    return Load(name, text).Instantiate();
  }
  /// What the probes have noted since the last call.
  static std::vector<std::string> Heard() { return std::exchange(Probe::log, {}); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }

  World world;
};

}  // namespace tt
