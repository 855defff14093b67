#pragma once
// A loaded full-screen advertisement of the house-ad network: a promotion picture of one of
// the maker's own products. Handles are shared; the network shows at most one at a time.
// Every handler below is called on the main thread, between frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Texture.h"

namespace services {

class HouseAdNetwork;

struct AdError {
  int code = 0;
  std::string message;
};

// What an advertisement promotes: a product, the pictures that may show it (first that loads)
// and the product's name as the viewer reads it, shown under the picture.
struct AdCreative {
  std::string productName;
  std::vector<std::string> picturePaths;
  std::string displayName = {};  // empty: none shown
};

class HouseAd : public std::enable_shared_from_this<HouseAd> {
 public:
  enum class Format { Interstitial, Rewarded };
  virtual ~HouseAd() = default;
  HouseAd(const HouseAd&) = delete;
  HouseAd& operator=(const HouseAd&) = delete;

  std::function<void()> onOpened;                      // covers the screen
  std::function<void()> onClosed;                      // gone from the screen
  std::function<void(const AdError&)> onFailedToShow;  // a show request that could not be served

  Format GetFormat() const { return _format; }
  // Loaded, never shown and not destroyed (an advertisement shows once).
  bool CanShowAd() const;
  // Can no longer be shown. One that is on screen stays until it is closed and still reports it.
  void Destroy() { _destroyed = true; }
  std::string ResponseInfo() const;
  const std::string& UnitId() const { return _unitId; }
  const AdCreative& Creative() const { return _creative; }
  const std::shared_ptr<engine::Texture>& Picture() const { return _picture; }

 protected:
  HouseAd(Format format, HouseAdNetwork& network, std::string unitId, AdCreative creative,
          std::shared_ptr<engine::Texture> picture);
  // Puts the advertisement on screen; reports onFailedToShow when it cannot.
  void Present();

 private:
  friend class HouseAdNetwork;
  Format _format;
  engine::Handle<HouseAdNetwork> _network;
  std::string _unitId;
  AdCreative _creative;
  std::shared_ptr<engine::Texture> _picture;
  bool _shown = false;
  bool _destroyed = false;
};

}  // namespace services
