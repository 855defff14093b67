#pragma once
// An interstitial of the house-ad network: a full-screen picture that the user closes with the
// close control once it becomes available.
#include "services/HouseAd.h"

namespace services {

class HouseInterstitialAd : public HouseAd {
 public:
  HouseInterstitialAd(HouseAdNetwork& network, std::string unitId, AdCreative creative,
                      std::shared_ptr<engine::Texture> picture)
      : HouseAd(Format::Interstitial, network, std::move(unitId), std::move(creative), std::move(picture)) {}
  void Show() { Present(); }
};

}  // namespace services
