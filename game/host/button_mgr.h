#pragma once
// A store-channel button: hidden at start, shown again only when the channel (and, for the age
// badges, the age rating) the host reports calls for it. Its handlers forward to the bridge.

#include <string>

#include "engine/core/component.h"

namespace veldt::game {

class ButtonMgr : public Component {
  VELDT_COMPONENT(ButtonMgr)
 public:
  enum class BTN { REWARD, MOREGAME, YINSI, KEFU, EXIT, AGE, LANG, AgeBt };

  // The kind, by the name of its BTN value ("REWARD", "AGE", "AgeBt", ...).
  std::string name = "REWARD";

  static void describe(Describe<ButtonMgr>& d);
  void start() override;

  void clickReward();
  void more();
  void clickYS();
  void ClickAge();
  void exit();
  void changeLang();

 private:
  void show_for_channel(BTN kind);
};

}  // namespace veldt::game
