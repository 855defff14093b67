#pragma once
// The card tables of the editions this app is built as (the free and the full edition, and the
// promotion sets of sibling products), built once on first use and shared by every screen, and
// the computed advert cards of the "zMoreApps" set.
#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "app/content/CardSetInfo.h"

namespace app {

class StudyCards {
 public:
  enum class TableId {
    animalsHome, animalsForest, animalsWorld, animalsFreeDemo, animalsHomeEx, animalsForestEx, animalsWorldEx,
    animalsBirds, animalsUnderwater, animalsInsects, demoCardsMurethDemo, demoCardsTavimoFreeDemo,
    demoCardsTavimoFullDemo, demoCardsBrennic, demoCardsSolvey, demoCardsDelloraFullDemo, demoCardsKirrun
  };
  static constexpr int TABLE_COUNT = 17;

  static const std::shared_ptr<const CardSetInfo::CardList>& Get(TableId table);
  static std::string_view TableName(TableId table);

  // The "zMoreApps" cards, new records at each call: one per sibling product that may be
  // advertised now.
  static CardSetInfo::CardList GetAdvertCards();

  // Builds the tables anew (records changed by a test are discarded).
  static void ResetForTests();

 private:
  struct Tables;
  static const Tables& Instance();
  static std::optional<Tables> _tables;  // built once per process
};

}  // namespace app
