#pragma once
// The game's only door to the phone host. Scripts call these operations through the registered
// bridge `Constant::instance`; each asks the host method of the same name, caches what it
// answers and logs the call. In test mode, or when the world has no host (desktop without the
// simulated host), the queries give fixed or cached answers and a rewarded video pays at once.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/run_state.h"

namespace veldt {
class HostActivity;
}

namespace veldt::game {

class Constant : public Component {
  VELDT_COMPONENT(Constant)
 public:
  // The registered bridge; every caller goes through it (one per runtime).
  inline static RunValue<Constant*> instance{nullptr};
  // The build's test mode (the app's --test-mode): when set, a bridge takes it over the scene's
  // isTest when it is created.
  inline static std::optional<bool> build_test_mode;

  bool isTest = true;
  int nStatus = 0;
  bool bAdProj = true;
  bool bReward = true;
  int nPlan = 0;
  std::string sChannel = "xiaomi";
  int nAge = 8;
  // The callback of the pending rewarded video.
  Event rewardEvent;

  static void describe(Describe<Constant>& d);
  ~Constant() override;
  void awake() override;
  void on_destroy() override;

  int getStatus();
  bool getAdProj();
  bool getReward();
  std::string getChannel();
  int getAge();
  int getPlan();

  // Plays a rewarded video; `call` runs when the host reports it watched (at once in test mode
  // or off the host). Only the latest request is remembered, and it runs again on every further
  // report until the next request replaces it. `requester` is the component asking: once its
  // object is gone (its scene unloaded), a late report runs nothing.
  void openVideo(const Component& requester, std::function<void()> call);

  void changeState(int num);
  void showTip(std::string s);
  void openNativeIcon();
  void closeNativeIcon();
  void wuchu();
  void moreGame();
  void clickYS();
  void clickAge();
  void exit();

 private:
  // Whether a command is logged in test mode (some are, some are silent there).
  enum class InTest { Logged, Silent };

  // The host to call: none in test mode or when not on the phone host.
  HostActivity* live_host() const;
  // Logs "METHOD" + `log_suffix` and calls the host's METHOD with `arg`, when on the host.
  template <class... Arg>
  void command(InTest in_test, std::string_view method, const std::string& log_suffix = {},
               const Arg&... arg);
};

}  // namespace veldt::game
