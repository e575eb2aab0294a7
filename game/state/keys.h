#pragma once
// The persistent preference keys and the scene names: the interface between the game's
// screens, spelt exactly as stored and loaded.

#include <string>
#include <string_view>

namespace veldt::game {

namespace keys {
// "Selection0" to "Selection13": unlock flag of lock index i (mission i + 2); only 1 unlocks.
inline std::string Selection(int lock_index) {
  return "Selection" + std::to_string(lock_index);
}
constexpr int kLockCount = 14;
constexpr const char* kSuccessMarker = "Selection";
constexpr const char* kLang = "lang";
constexpr const char* kMusic = "music";
constexpr const char* kUnlockLevel = "UnlockLevel";
constexpr const char* kCurrentLevel = "Current_Level";
// Ours: the player's aim sensitivity in per cent of the calibrated turn (absent: 100).
constexpr const char* kAimSensitivity = "aim_sensitivity";
// Ours: the player's other settings (game/settings). Volumes and the scoped aim in per cent
// (absent: 100); switches 0 or 1 (absent: the default of each, in game/settings).
constexpr const char* kScopeSensitivity = "scope_sensitivity";
constexpr const char* kEffectsVolume = "effects_volume";
constexpr const char* kMusicVolume = "music_volume";
constexpr const char* kInvertAim = "invert_aim";
constexpr const char* kLeftHanded = "left_handed";
constexpr const char* kVibration = "vibration";
// Ours: a first-time hint the player has acted on ("hint_aim", "hint_scope", ...): 1 once done.
inline std::string Hint(const std::string& name) {
  return "hint_" + name;
}
// Ours: the picture, 1 High or 0 Low; absent until the first played frames chose it.
constexpr const char* kQuality = "quality";
// Ours: a mission's best result (1 to 12): stars won (1 to 3), time in hundredths of a second
// and accuracy in per cent. Absent until the mission is first won.
inline std::string BestStars(int mission) {
  return "best_stars_" + std::to_string(mission);
}
inline std::string BestTime(int mission) {
  return "best_time_" + std::to_string(mission);
}
inline std::string BestAccuracy(int mission) {
  return "best_accuracy_" + std::to_string(mission);
}
}  // namespace keys

namespace scenes {
// The app's first scene: the host bridge and the reward receiver, kept across loads.
constexpr const char* kBoot = "boot";
constexpr const char* kHealth = "health";
constexpr const char* kMenu = "Menu";
constexpr const char* kMission1 = "LionMission1";
// "level" + number + "gameplay", as the mission-select path and the success panel form them.
inline std::string level_gameplay(int number) {
  return "level" + std::to_string(number) + "gameplay";
}
// The scene the success panel's rewarded "next" loads for a configured lock-index number:
// 0 to 10 give missions 2 to 12, anything else mission 1.
std::string for_success_number(int number);
}  // namespace scenes

// Mission k (2 to 12) has lock index k - 2.
constexpr int lock_index_of_mission(int mission) {
  return mission - 2;
}

}  // namespace veldt::game
