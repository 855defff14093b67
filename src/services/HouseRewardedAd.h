#pragma once
// A rewarded "video" of the house-ad network: the full-screen picture shown for a few seconds
// with a progress bar; watching it to the end earns the reward, after which it can be closed.
#include <functional>
#include <string>

#include "services/HouseAd.h"

namespace services {

struct AdReward {
  std::string type = "reward";
  int amount = 1;
};

class HouseRewardedAd : public HouseAd {
 public:
  HouseRewardedAd(HouseAdNetwork& network, std::string unitId, AdCreative creative,
                  std::shared_ptr<engine::Texture> picture)
      : HouseAd(Format::Rewarded, network, std::move(unitId), std::move(creative), std::move(picture)) {}
  // `onReward` is called once, when the video has played to its end.
  void Show(std::function<void(const AdReward&)> onReward) {
    _onReward = std::move(onReward);
    Present();
  }

 private:
  friend class HouseAdNetwork;
  std::function<void(const AdReward&)> _onReward;
};

}  // namespace services
