#pragma once
// One card set ("album"): resolves a card-set id such as "AnimalsHome" into a resource folder,
// an ordered list of shared card records, a main card that names the set, and a few flags.
// The edition of the running product decides which table an id resolves to. LoadById may be
// called again on the same record; fields that the id's row does not set keep their values.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ads/AppInfo.h"
#include "app/content/StudyCardInfo.h"

namespace app {

class CardSetInfo {
 public:
  using CardList = std::vector<std::shared_ptr<StudyCardInfo>>;

  std::string resourcePath;
  std::shared_ptr<const CardList> cardSet;  // null: the set has no card list
  StudyCardInfo mainCardInfo;
  bool isDemoCardset = false;
  bool isAdCardset = false;
  AppInfo::ID autoStartAppId = AppInfo::ID::NOT_DEFINED;
  std::int32_t autoScrollIdx = 0;

  CardSetInfo() = default;
  explicit CardSetInfo(std::string_view id) { LoadById(id); }

  // The whole localized entry of the main card.
  std::string name() const;
  // Always true; an unknown id logs it and loads the product's default set.
  bool LoadById(std::string_view id);
  // The cards, or an empty list for a set without one.
  const CardList& Cards() const;
};

}  // namespace app
