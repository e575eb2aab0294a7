#pragma once
// The advert stub behind the interstitial trigger. This build places no interstitial: the
// hook is where a host's advert call would go.

#include "engine/core/component.h"

namespace veldt::game {

class admobdemo : public Component {
  VELDT_COMPONENT(admobdemo)
 public:
  static void describe(Describe<admobdemo>& d) {
    d.method("ShowInterstitial", &admobdemo::ShowInterstitial);
  }

  void ShowInterstitial() {}
};

}  // namespace veldt::game
