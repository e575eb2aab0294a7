/*
 * Relays the game's requests to the phone host and answers for it in test mode or when the world
 * has none. Queries log, then return a fixed test answer or refresh a cached field from the host,
 * while most one-way commands share command(). awake() claims the static instance, and destruction
 * releases it. A rewarded video parks its callback in rewardEvent, which openVideo() fires itself
 * when there is no host to call.
 */
#include "game/bridge/constant.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/host/host_activity.h"
#include "engine/res/log.h"

namespace veldt::game {

namespace {

const char* shown(bool b) {
  return b ? "True" : "False";
}

// Objects are found by id, not by pointer: the memory of an unloaded scene is reused.
bool object_alive(const World& world, uint64_t id) {
  // Being listed is not enough: a destroyed object may still be found here, so its flag decides.
  for (auto* o : world.all_objects())
    if (o->id() == id) return !o->destroyed();
  return false;
}

}  // namespace

void Constant::describe(Describe<Constant>& d) {
  d.field("isTest", &Constant::isTest)
      .field("nStatus", &Constant::nStatus)
      .field("bAdProj", &Constant::bAdProj)
      .field("bReward", &Constant::bReward)
      .field("nPlan", &Constant::nPlan)
      .field("sChannel", &Constant::sChannel)
      .field("nAge", &Constant::nAge)
      .method("getStatus", &Constant::getStatus)
      .method("getAdProj", &Constant::getAdProj)
      .method("getReward", &Constant::getReward)
      .method("getChannel", &Constant::getChannel)
      .method("getAge", &Constant::getAge)
      .method("getPlan", &Constant::getPlan)
      .method("changeState", &Constant::changeState)
      .method("showTip", &Constant::showTip)
      .method("openNativeIcon", &Constant::openNativeIcon)
      .method("closeNativeIcon", &Constant::closeNativeIcon)
      .method("wuchu", &Constant::wuchu)
      .method("moreGame", &Constant::moreGame)
      .method("clickYS", &Constant::clickYS)
      .method("clickAge", &Constant::clickAge)
      .method("exit", &Constant::exit);
}

Constant::~Constant() {
  // Also covers a bridge freed without on_destroy(); the comparison keeps an unregistered bridge
  // from clearing another's registration.
  if (instance == this) instance = nullptr;
}

void Constant::awake() {
  log_line("Constant Start");
  // Set before the early return, so an unregistered bridge follows the build's mode too.
  if (build_test_mode) isTest = *build_test_mode;
  if (instance) return;  // a bridge created while another is live stays unregistered
  instance = this;
  // The static pointer is used from later scenes, so the object behind it has to survive loads.
  object().keep_across_loads();
}

void Constant::on_destroy() {
  if (instance == this) instance = nullptr;
}

HostActivity* Constant::live_host() const {
  return isTest ? nullptr : world().host();
}

int Constant::getStatus() {
  // Logs the value cached before this query, as the other queries do: with 0 cached and a host
  // answering 2, it logs "getStatus0" and returns 2.
  log_line("getStatus" + std::to_string(nStatus));
  if (isTest) return 0;
  if (auto* host = live_host()) nStatus = host->call_int("getStatus");
  return nStatus;
}

bool Constant::getAdProj() {
  log_line(std::string("getAdProj") + shown(bAdProj));
  // Test mode answers false and leaves the cached field, true by default, untouched.
  if (isTest) return false;
  if (auto* host = live_host()) bAdProj = host->call_bool("getAdProj");
  return bAdProj;
}

bool Constant::getReward() {
  log_line(std::string("getReward：") + shown(bReward));
  if (isTest) return false;
  if (auto* host = live_host()) bReward = host->call_bool("getReward");
  return bReward;
}

std::string Constant::getChannel() {
  log_line("getChannel：" + sChannel);
  if (isTest) return "none";
  if (auto* host = live_host()) sChannel = host->call_string("getChannel");
  return sChannel;
}

int Constant::getAge() {
  log_line("getAge：" + std::to_string(nAge));
  // Test mode reports 18, whereas a missing host outside test mode gives the cached nAge, 8 by
  // default.
  if (isTest) return 18;
  if (auto* host = live_host()) nAge = host->call_int("getAge");
  return nAge;
}

int Constant::getPlan() {
  log_line("getPlan" + std::to_string(nPlan));
  if (isTest) return 0;
  if (auto* host = live_host()) nPlan = host->call_int("getPlan");
  return nPlan;
}

void Constant::openVideo(const Component& requester, std::function<void()> call) {
  log_line("openVideo");
  World* world = &this->world();
  uint64_t id = requester.object().id();
  // Dropping the earlier listener keeps one report from paying two requests.
  rewardEvent.remove_all_listeners();
  // The listener holds the world and an id rather than the requester, which may be gone when the
  // report comes. The world itself must outlive the listener.
  rewardEvent.add_listener([world, id, call = std::move(call)] {
    if (object_alive(*world, id)) {
      call();
    } else {
      log_line("openVideo: the reward's requester is gone, nothing granted");
    }
  });
  if (auto* host = live_host()) {
    // Returns without invoking the event, since the reward has to wait for the host's report.
    host->call("openVideo");
    return;
  }
  rewardEvent.invoke();
}

template <class... Arg>
void Constant::command(InTest in_test, std::string_view method, const std::string& log_suffix,
                       const Arg&... arg) {
  // Silent commands stop here in test mode. Logged ones go on to the log line, but live_host() is
  // then null, so the host is still not called: changeState(3) just logs "changeState3".
  if (isTest && in_test == InTest::Silent) return;
  log_line(std::string(method) + log_suffix);
  if (auto* host = live_host()) host->call(method, arg...);
}

void Constant::changeState(int num) {
  command(InTest::Logged, "changeState", std::to_string(num), num);
}

void Constant::showTip(std::string s) {
  command(InTest::Silent, "showTip", "：" + s, std::string_view(s));
}

void Constant::openNativeIcon() {
  command(InTest::Silent, "openNativeIcon");
}

void Constant::closeNativeIcon() {
  command(InTest::Silent, "closeNativeIcon");
}

void Constant::wuchu() {
  command(InTest::Silent, "wuchu");
}

void Constant::moreGame() {
  command(InTest::Logged, "moreGame");
}

void Constant::clickYS() {
  command(InTest::Silent, "clickYS");
}

void Constant::clickAge() {
  command(InTest::Logged, "clickAge");
}

void Constant::exit() {
  log_line("exit");
  // Test mode ends the game through the world. Otherwise closing is left to the host, and without
  // one nothing follows the log line.
  if (isTest) {
    world().quit();
    return;
  }
  if (auto* host = live_host()) host->call("exit");
}

}  // namespace veldt::game
