#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/word_manager.h"
#include "engine/widgets/pointer.h"

namespace tt {

class ADRewardPanel;
class Advertiser;
class HouseAdvertiser;
class Image;
class Interstitial;
class Label;

/// A reward that is paid when the advertisement shown by its button is closed. It can be pressed while the reward is
/// due, the device is on a network and an advertisement is loaded.
class ADButton : public Behaviour, public PressListener {
  TT_BEHAVIOUR(ADButton, Behaviour);

 public:
  void Initialization(Advertiser& advertiser);
  [[nodiscard]] bool CanUse() const { return canUse; }

 protected:
  explicit ADButton(WordNumber label) : _label(label) {}

  [[nodiscard]] virtual const std::string& UnitId() const = 0;
  /// The caption of a reward that is not due; nothing when it is.
  [[nodiscard]] virtual std::optional<std::string> WaitingCaption() const = 0;
  /// Stamps the claim and pays.
  virtual void Grant() = 0;
  virtual void ShowOffer(bool /*due*/) {}

  Image* _T = nullptr;
  ADRewardPanel* _adRewardPanel = nullptr;

 private:
  void PointerDown(const PointerEvent& event) override;
  void Check();
  /// Usable without a caption, and greyed with one.
  void SetCaptions(const std::optional<std::string>& caption);
  void LoadInterstitialAD();
  void HandleOnAdClosed();

  Image* _TBG = nullptr;
  Label* _captions = nullptr;
  Node* _TextBG = nullptr;
  Label* _BottomText = nullptr;
  /// Shines while it is usable.
  Node* _glow = nullptr;

  WordNumber _label;
  Advertiser* _advertiser = nullptr;
  std::shared_ptr<Interstitial> interstitial;
  bool canUse = false;
};

/// Gold, once after each level that is won.
class ADPassButton final : public ADButton {
  TT_BEHAVIOUR(ADPassButton, ADButton);

 public:
  ADPassButton() : ADButton(WordNumber::_7) {}

 private:
  [[nodiscard]] const std::string& UnitId() const override;
  [[nodiscard]] std::optional<std::string> WaitingCaption() const override;
  void Grant() override;
};

/// More gold, once an hour.
class ADHourButton final : public ADButton {
  TT_BEHAVIOUR(ADHourButton, ADButton);

 public:
  ADHourButton() : ADButton(WordNumber::_8) {}

 private:
  [[nodiscard]] const std::string& UnitId() const override;
  [[nodiscard]] std::optional<std::string> WaitingCaption() const override;
  void Grant() override;
};

/// Ten cards of one monster, once a day.
class ADDayButton_C final : public ADButton {
  TT_BEHAVIOUR(ADDayButton_C, ADButton);

 public:
  ADDayButton_C() : ADButton(WordNumber::_9) {}

 private:
  [[nodiscard]] const std::string& UnitId() const override;
  [[nodiscard]] std::optional<std::string> WaitingCaption() const override;
  void Grant() override;
  void ShowOffer(bool due) override;

  /// The picture while no card is on offer.
  std::string _imageV;
  int TodayAwardID = 0;
};

/// The panel of the three advertisement rewards.
class ADPanelScript final : public Behaviour {
  TT_BEHAVIOUR(ADPanelScript, Behaviour);

 public:
  void BackButton();

 private:
  void OnCreate() override;

  HouseAdvertiser* _houseAdvertiser = nullptr;
  ADButton* _passButton = nullptr;
  ADButton* _hourButton = nullptr;
  ADButton* _dayButton = nullptr;
};

}  // namespace tt
