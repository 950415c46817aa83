#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/word_manager.h"
#include "engine/widgets/pointer.h"

namespace tt {

class ADRewardPanel;
class Advertisement;
class Advertiser;
class HouseAdvertiser;
class Image;
class Label;

/// A reward that is paid when the advertisement shown by its button is closed. It can be pressed while the reward is
/// due, the device is on a network and an advertisement is loaded.
class ADButton : public Behaviour, public PressListener {
  TT_BEHAVIOUR(ADButton, Behaviour);

 public:
  /// Without it the button stays inert.
  void Initialization(Advertiser& advertiser);

 protected:
  explicit ADButton(WordNumber label) : _label(label) {}

  [[nodiscard]] virtual const std::string& UnitId() const = 0;
  /// The caption of a reward that is not due; nothing when it is.
  [[nodiscard]] virtual std::optional<std::string> WaitingCaption() const = 0;
  /// Stamps the claim and pays.
  virtual void Grant() = 0;
  virtual void ShowOffer(bool /*due*/) {}
  /// By default a new interstitial, which replaces the last.
  virtual void RequestAd();
  virtual void HandleOnAdClosed();

  void Check();
  void ListenTo(std::shared_ptr<Advertisement> ad);

  Image* _T = nullptr;
  ADRewardPanel* _adRewardPanel = nullptr;

  Advertiser* _advertiser = nullptr;
  std::shared_ptr<Advertisement> _ad;

 private:
  void PointerDown(const PointerEvent& event) override;
  /// Usable without a caption, and greyed with one.
  void SetCaptions(const std::optional<std::string>& caption);

  Image* _TBG = nullptr;
  Label* _captions = nullptr;
  Node* _TextBG = nullptr;
  Label* _BottomText = nullptr;
  /// Shines while it is usable.
  Node* _glow = nullptr;

  WordNumber _label;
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
class DailyButton : public ADButton {
  TT_BEHAVIOUR(DailyButton, ADButton);

 protected:
  DailyButton() : ADButton(WordNumber::_9) {}
  void Grant() override;

 private:
  [[nodiscard]] std::optional<std::string> WaitingCaption() const override;
  void ShowOffer(bool due) override;

  /// The picture while no card is on offer.
  std::string _imageV;
  int TodayAwardID = 0;
};

/// The Chinese edition's daily reward, for an interstitial.
class ADDayButton_C final : public DailyButton {
  TT_BEHAVIOUR(ADDayButton_C, DailyButton);

  [[nodiscard]] const std::string& UnitId() const override;
};

/// The English edition's daily reward, for a video that is watched to its end.
class ADDayButton final : public DailyButton {
  TT_BEHAVIOUR(ADDayButton, DailyButton);

  [[nodiscard]] const std::string& UnitId() const override;
  /// Loads its one video again.
  void RequestAd() override;
  void HandleOnAdClosed() override;

  bool _IsGetReward = false;
};

/// The panel of the three advertisement rewards.
class ADPanelScript final : public Behaviour {
  TT_BEHAVIOUR(ADPanelScript, Behaviour);

 public:
  /// The panel is left.
  static inline Event<> ReturnADPanel;

  void BackButton();

 private:
  void OnCreate() override;

  HouseAdvertiser* _houseAdvertiser = nullptr;
  ADButton* _passButton = nullptr;
  ADButton* _hourButton = nullptr;
  ADDayButton_C* _dayButton = nullptr;
  ADDayButton* _dayVideoButton = nullptr;
};

}  // namespace tt
