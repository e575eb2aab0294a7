#pragma once
// How the reward panels show: whether panels and close buttons pop in, and whether a close
// button waits for its panel's delay. The reward controller of the run decides (its isShowAni
// and isDelayShows); it stands above the canvases and panels it drives, so they ask this,
// beneath them. With no controller alive, both hold.

namespace veldt::game {

class RewardStyle {
 public:
  static bool show_animation() { return !in_use_ || in_use_->animates(); }
  static bool delay_close_buttons() { return !in_use_ || in_use_->delays_close_buttons(); }

 protected:
  virtual ~RewardStyle() { stop_using(); }
  virtual bool animates() const = 0;
  virtual bool delays_close_buttons() const = 0;
  void use() { in_use_ = this; }
  void stop_using() {
    if (in_use_ == this) in_use_ = nullptr;
  }

 private:
  inline static const RewardStyle* in_use_ = nullptr;
};

}  // namespace veldt::game
