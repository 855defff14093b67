/*
 * Tells whether an advertisement can still be shown and hands it to its network, whose Present
 * sets _shown, so that CanShowAd is false from then on.
 */
#include "services/HouseAd.h"

#include "services/HouseAdNetwork.h"

namespace services {

HouseAd::HouseAd(Format format, HouseAdNetwork& network, std::string unitId, AdCreative creative,
                 std::shared_ptr<engine::Texture> picture)
    : _format(format), _network(&network), _unitId(std::move(unitId)), _creative(std::move(creative)),
      _picture(std::move(picture)) {}

bool HouseAd::CanShowAd() const { return !_shown && !_destroyed && _network; }

std::string HouseAd::ResponseInfo() const {
  return "{ network: house ads, unit: " + _unitId + ", product: " + _creative.productName +
         ", picture: " + (_picture ? _picture->Name() : std::string("none")) + " }";
}

void HouseAd::Present() {
  if (HouseAdNetwork* network = _network.Get()) {
    // shared_from_this needs the object to be owned by a shared_ptr, as the network's make_shared
    // provides; otherwise it throws.
    network->Present(shared_from_this());
  }
}

}  // namespace services
