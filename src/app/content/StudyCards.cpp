/*
 * Holds the authored card tables and turns them into shared card records. Short builder functions
 * describe each card as a Def; the first request for a table converts all the definitions at once
 * into StudyCardInfo records, and later requests return those same records. A table is found by
 * using its TableId as an index, so the lists and the names run in parallel. The advert cards go
 * another way: they are chosen anew at each call from the running app, its edition and the
 * language, and share only the builders and MakeCard with the tables.
 */
#include "app/content/StudyCards.h"

#include <optional>
#include <vector>

#include "app/ads/AdControl.h"
#include "app/localization/MyLang.h"

namespace app {
namespace {

using ID = AppInfo::ID;
using Kind = DemoCardInfo::MessageKind;
using engine::Vector3;

// One authored entry of a table. c(): the card has an image centre, s(): a scale factor; the
// values not given are content tuning of the pictures.
struct Def {
  // The views in a Def point at string literals, so a Def can be copied freely; text built at run
  // time could be gone before MakeCard reads it.
  std::string_view key;
  // An empty optional leaves the record's own starting value in place.
  std::optional<Vector3> center;
  std::optional<Vector3> scale;
  // The exam avoids offering a card of the question's category as a wrong answer: "moose" and
  // "deer" share "deer" because their pictures are easily confused.
  std::string_view category;
  // Gates kind, app and path: MakeCard copies them only when this is set, so their defaults do not
  // reach an ordinary card.
  bool demo = false;
  Kind kind = Kind::msgNone;
  ID app = ID::TavimoFree;
  std::string_view path;

  // Each builder returns a changed copy, so calls can be chained in one expression:
  // K("moose").c().cat("deer") has the centre (0, -10, 0) and the category "deer".
  Def c(float x = 0, float y = -10, float z = 0) const { Def d = *this; d.center = Vector3(x, y, z); return d; }
  // A z above 0.1 switches automatic framing off and zooms by height, so a card given s() without
  // arguments is framed with 0.9.
  Def s(float x = 0, float y = 0.05f, float z = 0.9f) const { Def d = *this; d.scale = Vector3(x, y, z); return d; }
  Def p() const { return s(0, 0.08f, 0.77f); }  // a product card
  Def cat(std::string_view value) const { Def d = *this; d.category = value; return d; }
  // Sets the marker together with its three values, so a demo card cannot keep the default app by
  // accident.
  Def demoOf(Kind k, ID a, std::string_view resourcePath) const {
    Def d = *this;
    d.demo = true;
    d.kind = k;
    d.app = a;
    d.path = resourcePath;
    return d;
  }
};
// The start of every chain: a plain card with no centre, scale, category or demo marker.
Def K(std::string_view key) {
  Def d;
  d.key = key;
  return d;
}
// A card of a sibling product's promotion set.
Def P(std::string_view key, ID app, std::string_view path) { return K(key).p().demoOf(Kind::msgNone, app, path); }
// A card that names another product's set.
Def N(std::string_view key, ID app, std::string_view path) { return K(key).demoOf(Kind::msgNewApplication, app, path); }

struct TableDef {
  // The place in the lookup arrays. Rows may stand in any order, but each TableId needs one row:
  // without it Get would return a null list and TableName an empty name.
  StudyCards::TableId id;
  std::string_view name;
  std::vector<Def> cards;
};

// Returns the whole description by value; Instance needs it only while it builds the records, and
// it is freed afterwards. The Ex tables are written out in full rather than derived from the free
// ones, so a change to a shared animal has to be made in both.
std::vector<TableDef> Definitions() {
  using T = StudyCards::TableId;
  const ID Ex = ID::TavimoEx;
  const ID Free = ID::TavimoFree;
  return {
      {T::animalsHome, "animalsHome",
       {K("dog"), K("cat"), K("horse"), K("cow"), K("goat"), K("pig").c(-6.967f, -8.561f, 1.6f), K("rabbit").c(),
        K("sheep"), K("donkey"), K("chicken"), K("rooster"), K("camel"), K("guineapig"), K("hamster"), K("turkey"),
        K("lama"), K("goose"), K("duck")}},
      {T::animalsForest, "animalsForest",
       {K("wolf"), K("bear"), K("fox").c(), K("hare"), K("lynx"), K("moose").c().cat("deer"), K("mouse"),
        K("raccoon"), K("hedgehog"), K("rat").c(), K("boar"), K("squirrel"), K("polecat"), K("deer").cat("deer"),
        K("badger"), K("otter")}},
      {T::animalsWorld, "animalsWorld",
       {K("tiger"), K("elephant"), K("polarbear"), K("walrus"), K("sealion").c(1.991f, -31.458f, 0),
        K("bat").s(0, 0.08f, 0.6f), K("lion"), K("koala"), K("kangaroo"), K("zebra"), K("giraffe"), K("monkey"),
        K("panda"), K("rhinoceros"), K("hippo").c(), K("crocodile")}},
      {T::animalsFreeDemo, "animalsFreeDemo",
       {K("birds").demoOf(Kind::msgFullVersion, Ex, "Birds"), K("insects").demoOf(Kind::msgFullVersion, Ex, "Insects"),
        K("underwater").demoOf(Kind::msgFullVersion, Ex, "Underwater")}},
      {T::animalsHomeEx, "animalsHomeEx",
       {K("dog"), K("cat"), K("horse"), K("cow"), K("goat").c(), K("pig").c(-6.967f, -8.561f, 1.6f), K("rabbit"),
        K("sheep"), K("donkey").c(), K("chicken"), K("rooster"), K("camel"), K("guineapig"), K("hamster"),
        K("turkey"), K("lama"), K("goose"), K("duck")}},
      {T::animalsForestEx, "animalsForestEx",
       {K("wolf").c(0, 0, 1.777f), K("bear"), K("fox"), K("hare"), K("lynx"), K("moose").cat("deer"), K("mouse"),
        K("raccoon"), K("hedgehog").c(), K("rat").c(), K("boar"), K("squirrel"), K("polecat").c(), K("chipmunk").c(),
        K("deer").cat("deer"), K("badger"), K("otter")}},
      {T::animalsWorldEx, "animalsWorldEx",
       {K("tiger"), K("elephant"), K("polarbear"), K("walrus").c(), K("sealion"), K("bat").s(0, 0.08f, 0.6f),
        K("lion"), K("koala"), K("kangaroo"), K("zebra"), K("giraffe"), K("monkey").c(), K("panda"),
        K("rhinoceros").c(), K("hippo").c(), K("crocodile")}},
      {T::animalsBirds, "animalsBirds",
       {K("owl"), K("duck2").c(), K("tomtit").c(), K("pigeon"), K("swan"), K("woodpecker"), K("bullfinch"),
        K("crow").c(), K("sparrow"), K("eagle").c(), K("magpie"), K("swallow").c(), K("stork").c(), K("flamingo"),
        K("parrot"), K("penguin").c(), K("ostrich"), K("peacock"), K("gull").c(), K("pelican").c(), K("cuckoo"),
        K("starling"), K("nightingale")}},
      {T::animalsUnderwater, "animalsUnderwater",
       {K("fish").c(), K("frog"), K("turtle").c(), K("dolphin"), K("shark"), K("jellyfish").c(), K("starfish").c(),
        K("octopus").c(), K("seaurchin").c(), K("shrimp").c(), K("crab").c(), K("whale").c(), K("ray").c(),
        K("seahorse").c(), K("squid").c()}},
      {T::animalsInsects, "animalsInsects",
       {K("butterfly"), K("fly"), K("dragonfly"), K("spider").c(), K("ant").c(), K("grasshopper"), K("bee"),
        K("wasp").c(), K("ladybug").cat("bug"), K("scorpion").c(), K("mosquito").c(), K("caterpillar").c(),
        K("beetle").cat("bug")}},
      {T::demoCardsMurethDemo, "demoCardsMurethDemo",
       {P("zMureth", ID::MurethFree, "zMureth"), P("mu1", ID::MurethFree, "zMureth"),
        P("mu2", ID::MurethFree, "zMureth"), P("mu3", ID::MurethFree, "zMureth"),
        P("mu4", ID::MurethFree, "zMureth"), P("mu5", ID::MurethFree, "zMureth")}},
      {T::demoCardsTavimoFreeDemo, "demoCardsTavimoFreeDemo",
       {P("zTavimoFree", Free, "zTavimoFree"), N("animals_home", Free, "zTavimoFree"),
        N("animals_forest", Free, "zTavimoFree"), N("animals_world", Free, "zTavimoFree")}},
      {T::demoCardsTavimoFullDemo, "demoCardsTavimoFullDemo",
       {P("zTavimo", Ex, "zTavimo"), N("animals_home", Ex, "zTavimo"), N("animals_forest", Ex, "zTavimo"),
        N("animals_world", Ex, "zTavimo"), N("birds", Ex, "zTavimo"), N("insects", Ex, "zTavimo"),
        N("underwater", Ex, "zTavimo")}},
      {T::demoCardsBrennic, "demoCardsBrennic",
       {P("zBrennic", ID::Brennic, "zBrennic"), N("Natural Phenomenons", ID::Brennic, "zBrennic"),
        N("Seasons", ID::Brennic, "zBrennic"), N("Nature", ID::Brennic, "zBrennic"),
        N("Berries", ID::Brennic, "zBrennic"), N("Fruits", ID::Brennic, "zBrennic"),
        N("Vegetables", ID::Brennic, "zBrennic"), N("Flowers", ID::Brennic, "zBrennic"),
        N("Mushrooms", ID::Brennic, "zBrennic")}},
      {T::demoCardsSolvey, "demoCardsSolvey",
       {P("zSolvey", ID::Solvey, "zSolvey"), N("Fruits", ID::Solvey, "zSolvey"), N("Vegetables", ID::Solvey, "zSolvey")}},
      {T::demoCardsDelloraFullDemo, "demoCardsDelloraFullDemo",
       {P("zDellora", ID::Dellora, "zDellora"), N("Transport", ID::Dellora, "zDellora"),
        N("Buildings", ID::Dellora, "zDellora"), N("Professions", ID::Dellora, "zDellora"),
        N("Musical Instruments", ID::Dellora, "zDellora"), N("Instruments", ID::Dellora, "zDellora"),
        N("Tableware", ID::Dellora, "zDellora"), N("Furniture", ID::Dellora, "zDellora"),
        N("Clothes", ID::Dellora, "zDellora")}},
      {T::demoCardsKirrun, "demoCardsKirrun", {P("zKirrun", ID::Kirrun, "zKirrun"), N("Transport", ID::Kirrun, "zKirrun")}},
  };
}

// Makes a new record at every call, so two tables naming the same key do not share a record: "dog"
// in animalsHome and in animalsHomeEx can be changed separately.
std::shared_ptr<StudyCardInfo> MakeCard(const Def& def) {
  auto card = std::make_shared<StudyCardInfo>(def.key);
  if (def.center) card->imageCenter = *def.center;
  if (def.scale) card->scaleFactor = *def.scale;
  card->examCategory = std::string(def.category);
  if (def.demo) {
    card->demoCardInfo.isDemoCard = true;
    card->demoCardInfo.demoMessageKind = def.kind;
    card->demoCardInfo.demoAppId = def.app;
    card->demoCardInfo.demoResourcePath = std::string(def.path);
  }
  return card;
}

}  // namespace

// The lists are const, but the records they point to are not, and every user of a table gets the
// same records.
struct StudyCards::Tables {
  std::array<std::shared_ptr<const CardSetInfo::CardList>, TABLE_COUNT> lists;
  std::array<std::string_view, TABLE_COUNT> names;
};

std::optional<StudyCards::Tables> StudyCards::_tables;

// Builds all the tables on the first call, whichever one is asked for. The returned reference
// stays valid until ResetForTests.
const StudyCards::Tables& StudyCards::Instance() {
  if (_tables) return *_tables;
  Tables& tables = _tables.emplace();
  for (const TableDef& table : Definitions()) {
    auto list = std::make_shared<CardSetInfo::CardList>();
    for (const Def& def : table.cards) list->push_back(MakeCard(def));
    // The id is used as an index without a check, so TABLE_COUNT must grow with the TableId enum.
    tables.lists[static_cast<size_t>(table.id)] = std::move(list);
    // Only the view is kept, and it outlives the definitions because the name is a literal.
    tables.names[static_cast<size_t>(table.id)] = table.name;
  }
  return tables;
}

// Returns a reference into the tables; a caller that needs the list beyond ResetForTests must copy
// the shared pointer.
const std::shared_ptr<const CardSetInfo::CardList>& StudyCards::Get(TableId table) {
  return Instance().lists[static_cast<size_t>(table)];
}

std::string_view StudyCards::TableName(TableId table) { return Instance().names[static_cast<size_t>(table)]; }

// Collects the candidates in display order, then drops those that may not be advertised now; the
// result can be empty.
CardSetInfo::CardList StudyCards::GetAdvertCards() {
  const ID current = AppInfo::Id();
  const bool full = AppInfo::IsFullVersion();
  const LangCode language = MyLang::CurrentLanguage();
  std::vector<std::pair<ID, std::string_view>> candidates;
  // Products come in pairs of a full and a free edition. A pair is skipped when the running app is
  // either of its two, and otherwise offers the edition that matches the running one. A free app
  // of the third pair therefore lists the free entries of the first two pairs and nothing from its
  // own.
  if (current != ID::TavimoEx && current != ID::TavimoFree)
    candidates.push_back(full ? std::pair{ID::TavimoEx, "zTavimo"} : std::pair{ID::TavimoFree, "zTavimoFree"});
  if (current != ID::Dellora && current != ID::Kirrun)
    candidates.push_back(full ? std::pair{ID::Dellora, "zDellora"} : std::pair{ID::Kirrun, "zKirrun"});
  if (current != ID::Brennic && current != ID::Solvey)
    candidates.push_back(full ? std::pair{ID::Brennic, "zBrennic"} : std::pair{ID::Solvey, "zSolvey"});
  // This product is offered only to Russian and Ukrainian users; the two after it are offered in
  // every language.
  if (language == LangCode::RU || language == LangCode::UK) candidates.push_back({ID::MurethFree, "zMureth"});
  candidates.push_back({ID::Fandrow, "zFandrow"});
  candidates.push_back({ID::Yoskel, "zYoskel"});

  CardSetInfo::CardList cards;
  for (const auto& [app, key] : candidates) {
    if (!AdControl::IsAdEnabledForStudyCard(app)) continue;
    // The key picks the card and the path is the same for all, so the pictures of these cards
    // belong to one common set.
    cards.push_back(MakeCard(P(key, app, "zMoreApps")));
  }
  return cards;
}

// Only drops the tables; the next Get or TableName builds them again. Lists that callers still
// hold stay alive with their old records.
void StudyCards::ResetForTests() { _tables.reset(); }

}  // namespace app
