/*
 * Resolves a card-set id through a fixed catalogue and copies the matching row into the record.
 * Content and Product build the rows, and LoadById picks a row's full or free table by the running
 * edition, then sets the main card, flags and indexes. The name and the card list are afterwards
 * read from what the last load left in the record.
 */
#include "app/content/CardSetInfo.h"

#include <algorithm>
#include <optional>

#include "app/content/StudyCards.h"
#include "app/localization/MyLang.h"
#include "engine/Log.h"

namespace app {
namespace {

using ID = AppInfo::ID;
using T = StudyCards::TableId;

// One row of the card-set catalogue: what LoadById sets for an id. Fields a row leaves empty
// keep the record's earlier values.
struct Row {
  // The views own no text, so whatever a row is built from must outlive the static catalogue;
  // string literals do.
  std::string_view id;
  std::string_view path;
  std::optional<T> full;  // nothing: no card list (or the computed advert cards)
  std::optional<T> free;
  std::string_view mainKey;
  // Free marks the set as a demo in the free edition only, Set marks it in both, and Keep leaves
  // the flag alone.
  enum class Demo { Keep, Free, Set } demo = Demo::Keep;
  std::optional<int> scrollFull, scrollFree;
  std::optional<ID> autoStart;
  bool adSet = false;

  // Returns a changed copy, so it can be chained onto a freshly built row inside the catalogue's
  // initializer.
  Row scroll(int whenFull, int whenFree) const { Row r = *this; r.scrollFull = whenFull; r.scrollFree = whenFree; return r; }
  Row advertSet() const { Row r = *this; r.adSet = true; return r; }
};
using D = Row::Demo;

// Without an explicit path, the id doubles as the resource path.
Row Content(std::string_view id, T full, T free, std::string_view mainKey, D demo = D::Keep, std::string_view path = {}) {
  Row r;
  r.id = id;
  r.path = path.empty() ? id : path;
  r.full = full;
  r.free = free;
  r.mainKey = mainKey;
  r.demo = demo;
  return r;
}
// Advertises another product: both editions get the same table, and the path also serves as the
// main card's key.
Row Product(std::string_view id, std::string_view path, std::optional<T> table, ID app) {
  Row r;
  r.id = id;
  r.path = path;
  r.full = r.free = table;
  r.mainKey = path;
  r.demo = D::Set;
  r.autoStart = app;
  return r;
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows{
      Content("AnimalsHome", T::animalsHomeEx, T::animalsHome, "animals_home"),
      Content("AnimalsForest", T::animalsForestEx, T::animalsForest, "animals_forest"),
      Content("AnimalsWorld", T::animalsWorldEx, T::animalsWorld, "animals_world"),
      Content("Birds", T::animalsBirds, T::animalsFreeDemo, "birds", D::Free).scroll(0, 0),
      Content("Insects", T::animalsInsects, T::animalsFreeDemo, "insects", D::Free).scroll(0, 1),
      Content("Underwater", T::animalsUnderwater, T::animalsFreeDemo, "underwater", D::Free).scroll(0, 2),
      Product("zTavimoFull", "zTavimo", T::demoCardsTavimoFullDemo, ID::TavimoEx),
      Product("zTavimoFree", "zTavimoFree", T::demoCardsTavimoFreeDemo, ID::TavimoFree),
      Product("zBrennic", "zBrennic", T::demoCardsBrennic, ID::Brennic),
      Product("zSolvey", "zSolvey", T::demoCardsSolvey, ID::Solvey),
      Product("zDellora", "zDellora", T::demoCardsDelloraFullDemo, ID::Dellora),
      Product("zKirrun", "zKirrun", T::demoCardsKirrun, ID::Kirrun),
      Product("zMureth", "zMureth", T::demoCardsMurethDemo, ID::MurethFree),
      Product("zFandrow", "zFandrow", std::nullopt, ID::Fandrow),
      Product("zYoskel", "zYoskel", std::nullopt, ID::Yoskel),
      Product("zMoreApps", "zMoreApps", std::nullopt, ID::NOT_DEFINED).advertSet(),
  };
  return rows;
}

// The set an unknown id falls back to.
constexpr std::string_view DEFAULT_SET_ID = "AnimalsForest";

}  // namespace

std::string CardSetInfo::name() const { return MyLang::Get(mainCardInfo.resName(), LangSection::Cards); }

// The reference points into the list that cardSet holds, so a later LoadById on this record can
// invalidate it; a set without cards yields a shared empty list.
const CardSetInfo::CardList& CardSetInfo::Cards() const {
  static const CardList none;
  return cardSet ? *cardSet : none;
}

bool CardSetInfo::LoadById(std::string_view id) {
  const auto& rows = Rows();
  auto row = std::find_if(rows.begin(), rows.end(), [id](const Row& r) { return r.id == id; });
  if (row == rows.end()) {
    engine::Log::Info("CardSetInfo.LoadById: unknown id = " + std::string(id));
    // DEFAULT_SET_ID must stay in the catalogue, because the row found here is dereferenced
    // without another check.
    row = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.id == DEFAULT_SET_ID; });
  }
  const bool full = AppInfo::IsFullVersion();
  resourcePath = std::string(row->path);
  // Tested before the tables because the advert row has none and would otherwise end with a null
  // list. A set without any cards clears the list of an earlier load.
  if (row->adSet)
    cardSet = std::make_shared<const CardList>(StudyCards::GetAdvertCards());
  else if (const auto table = full ? row->full : row->free)
    cardSet = StudyCards::Get(*table);
  else
    cardSet = nullptr;
  mainCardInfo = StudyCardInfo(row->mainKey);
  switch (row->demo) {
    case D::Free: isDemoCardset = !full; break;
    case D::Set: isDemoCardset = true; break;
    case D::Keep: break;
  }
  // Tests whether the row has an index, not its value, so an index of 0 is stored too. "Birds",
  // "Insects" and "Underwater" share one table in the free edition and get 0, 1 and 2 there; in
  // the full edition each has its own table and gets 0.
  if (const auto scroll = full ? row->scrollFull : row->scrollFree) autoScrollIdx = *scroll;
  // A row holding NOT_DEFINED, such as "zMoreApps", still counts as set and overwrites the app id
  // of an earlier load.
  if (row->autoStart) autoStartAppId = *row->autoStart;
  if (row->adSet) isAdCardset = true;
  return true;
}

}  // namespace app
