#pragma once

#include <vector>

#include "engine/widgets/controls.h"

namespace tt {

/// Makes the scroll view on its node settle on whole pages, one for each toggle. The wheel turns them too.
class PageScroll : public Behaviour, public DragListener, public HoverListener {
  TT_BEHAVIOUR(PageScroll, Behaviour);

 public:
  /// For the arrow buttons.
  void TurnPages(int count);

 protected:
  /// `rate` is the share of the remaining way that it would cover in a second.
  explicit PageScroll(float rate) : _rate(rate) {}

  /// From 0 for the first page to 1 for the last.
  void SettleOn(float position);

 private:
  void OnCreate() override { SettleOn(0); }
  void OnDisable() override { _isDraging = _hovered = false; }
  void Update() override;
  void DragBegan(const PointerEvent&) override { _isDraging = true; }
  void DragEnded(const PointerEvent& event) override;
  void PointerEnter(const PointerEvent&) override { _hovered = true; }
  void PointerExit(const PointerEvent&) override { _hovered = false; }
  [[nodiscard]] int LastPage() const { return static_cast<int>(toggleArray.size()) - 1; }
  [[nodiscard]] int PageNearest(float position) const;

  ScrollView* _scrollRect = nullptr;
  std::vector<Toggle*> toggleArray;
  Button* _LButton = nullptr;
  Button* _RButton = nullptr;
  float _rate;
  float _targetHorizontalPosition = 0;
  bool _isDraging = false;
  bool _hovered = false;
};

/// The two pages of weapons.
class UIScroll final : public PageScroll {
  TT_BEHAVIOUR(UIScroll, PageScroll);

 public:
  UIScroll() : PageScroll(10) {}
  void MoveToPage1(bool isOn);
  void MoveToPage2(bool isOn);
};

/// The three pages of monsters.
class UIMonsterScroll final : public PageScroll {
  TT_BEHAVIOUR(UIMonsterScroll, PageScroll);

 public:
  UIMonsterScroll() : PageScroll(25) {}
  void MoveToPage(float i) { SettleOn(i); }
};

}  // namespace tt
