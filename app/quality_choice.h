#pragma once
// The picture on a first start: the game starts on High and times its first frames of play;
// slower on average than the frame budget (40 a second), it stores Low, else High, under
// "quality". A stored choice (the player's own, on the settings page) is never changed.

namespace veldt {

class PrefsStore;

class QualityChoice {
 public:
  // One played frame, `real_dt` real seconds after the one before.
  void frame(PrefsStore& prefs, double real_dt);

  static constexpr int kSettling = 30;  // frames not timed: the first loads and shader builds
  static constexpr int kTimed = 60;
  static constexpr double kBudget = 1.0 / 40;

 private:
  int frames_ = 0;
  double timed_ = 0;
  bool done_ = false;
};

}  // namespace veldt
