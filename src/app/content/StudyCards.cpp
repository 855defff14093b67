/*
 * Turns short authored entries into the shared card tables and builds the advert cards for other
 * products. Definitions lists the tables as chains of small Def values, MakeCard makes one
 * StudyCardInfo from a Def, and Instance does this for the whole set on the first Get or TableName
 * and keeps the result in _tables. Later calls hand out the same card objects, so a change made to
 * a card lasts until ResetForTests drops the tables. GetAdvertCards also goes through MakeCard,
 * but makes new cards on each call and leaves _tables alone.
 */
#include "app/content/StudyCards.h"

#include <map>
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
  // May carry a variant after '|', as in "summer|1". The view points at a string literal, as the
  // other views in Def do, so copying a Def copies no text and nothing can dangle.
  std::string_view key;
  // Left unset, the card keeps the value StudyCardInfo gives it. That differs from a set vector of
  // zeros, which would overwrite it; the same holds for the scale.
  std::optional<Vector3> center;
  std::optional<Vector3> scale;
  // Cards of one table that look or sound alike share a word here, such as "moose" and "deer" with
  // "deer"; most entries leave it empty.
  std::string_view category;
  // Decides whether the three fields below count at all: MakeCard copies kind, app and path only
  // when this is true, so their defaults never reach an ordinary card.
  bool demo = false;
  Kind kind = Kind::msgNone;
  ID app = ID::TavimoFree;
  std::string_view path;

  // Each modifier works on a copy and returns it, so calls can be chained on the temporary from K
  // inside an initializer list. They set different fields, so K("tent").c().cat("x") and
  // K("tent").cat("x").c() are equal; when one field is set twice, the later call wins.
  Def c(float x = 0, float y = -10, float z = 0) const { Def d = *this; d.center = Vector3(x, y, z); return d; }
  // The sign of z chooses the framing: the default 0.9 fits by height, while the wrench's s(0,
  // 0.08f, -1) fits by width. A z between -0.1 and 0.1 would hand the card back to automatic
  // framing and ignore the zoom.
  Def s(float x = 0, float y = 0.05f, float z = 0.9f) const { Def d = *this; d.scale = Vector3(x, y, z); return d; }
  // It goes through s(), so it replaces an earlier scale in the chain, and a later s() replaces it
  // in turn.
  Def p() const { return s(0, 0.08f, 0.77f); }  // a product card
  Def cat(std::string_view value) const { Def d = *this; d.category = value; return d; }
  // Sets the flag together with its three details, so an entry can't end up marked as a demo card
  // while still holding the default kind, app and path by accident.
  Def demoOf(Kind k, ID a, std::string_view resourcePath) const {
    Def d = *this;
    d.demo = true;
    d.kind = k;
    d.app = a;
    d.path = resourcePath;
    return d;
  }
};
// Starts every entry. Used alone it describes an ordinary card: no centre or scale of its own, no
// category, not a demo card.
Def K(std::string_view key) {
  Def d;
  d.key = key;
  return d;
}
// A card of a sibling product's promotion set.
Def P(std::string_view key, ID app, std::string_view path) { return K(key).p().demoOf(Kind::msgNone, app, path); }
// A card that names another product's set.
Def N(std::string_view key, ID app, std::string_view path) { return K(key).demoOf(Kind::msgNewApplication, app, path); }
// The last card of a sibling's small set: more cards in the full edition.
Def M(std::string_view key) { return K(key).demoOf(Kind::msgMoreCardsInFullVersion, ID::Dellora, key); }
// The key serves twice, as card key and as resource path: MB("Berries") yields a demo card with
// the key "Berries" and the path "Berries". Unlike P it sets no scale, so the framing stays at the
// card's default.
Def MB(std::string_view key) { return K(key).demoOf(Kind::msgMoreCardsInFullVersion, ID::Brennic, key); }

// The map is built on the first call and then lives until the program ends, so views taken from it
// stay valid even after ResetForTests. Keys must match exactly, including case, spaces, '-' and
// '_', and hold no variant. If a key were listed twice, the first entry would win and the second
// would be dropped silently. The set names at the end aren't needed by MakeCard, which looks up
// ordinary cards only; they serve callers of RussianName.
const std::map<std::string_view, std::string_view>& RussianNames() {
  static const std::map<std::string_view, std::string_view> names{
      {"dog", "Собака"}, {"cat", "Кошка"}, {"horse", "Лошадь"}, {"cow", "Корова"}, {"goat", "Коза"},
      {"pig", "Свинья"}, {"rabbit", "Кролик"}, {"sheep", "Овца"}, {"donkey", "Осёл"}, {"chicken", "Курица"},
      {"rooster", "Петух"}, {"camel", "Верблюд"}, {"guineapig", "Морская свинка"}, {"hamster", "Хомяк"},
      {"turkey", "Индюк"}, {"lama", "Лама"}, {"goose", "Гусь"}, {"duck", "Утка"},
      {"wolf", "Волк"}, {"bear", "Медведь"}, {"fox", "Лиса"}, {"hare", "Заяц"}, {"lynx", "Рысь"},
      {"moose", "Лось"}, {"mouse", "Мышь"}, {"raccoon", "Енот"}, {"hedgehog", "Ёж"}, {"rat", "Крыса"},
      {"boar", "Кабан"}, {"squirrel", "Белка"}, {"polecat", "Хорёк"}, {"chipmunk", "Бурундук"},
      {"deer", "Олень"}, {"badger", "Барсук"}, {"otter", "Выдра"},
      {"tiger", "Тигр"}, {"elephant", "Слон"}, {"polarbear", "Белый медведь"}, {"walrus", "Морж"},
      {"sealion", "Морской лев"}, {"bat", "Летучая мышь"}, {"lion", "Лев"}, {"koala", "Коала"},
      {"kangaroo", "Кенгуру"}, {"zebra", "Зебра"}, {"giraffe", "Жираф"}, {"monkey", "Обезьяна"},
      {"panda", "Панда"}, {"rhinoceros", "Носорог"}, {"hippo", "Бегемот"}, {"crocodile", "Крокодил"},
      {"owl", "Сова"}, {"duck2", "Утка"}, {"tomtit", "Синица"}, {"pigeon", "Голубь"}, {"swan", "Лебедь"},
      {"woodpecker", "Дятел"}, {"bullfinch", "Снегирь"}, {"crow", "Ворона"}, {"sparrow", "Воробей"},
      {"eagle", "Орёл"}, {"magpie", "Сорока"}, {"swallow", "Ласточка"}, {"stork", "Аист"},
      {"flamingo", "Фламинго"}, {"parrot", "Попугай"}, {"penguin", "Пингвин"}, {"ostrich", "Страус"},
      {"peacock", "Павлин"}, {"gull", "Чайка"}, {"pelican", "Пеликан"}, {"cuckoo", "Кукушка"},
      {"starling", "Скворец"}, {"nightingale", "Соловей"},
      {"fish", "Рыба"}, {"frog", "Лягушка"}, {"turtle", "Черепаха"}, {"dolphin", "Дельфин"}, {"shark", "Акула"},
      {"jellyfish", "Медуза"}, {"starfish", "Морская звезда"}, {"octopus", "Осьминог"},
      {"seaurchin", "Морской ёж"}, {"shrimp", "Креветка"}, {"crab", "Краб"}, {"whale", "Кит"}, {"ray", "Скат"},
      {"seahorse", "Морской конёк"}, {"squid", "Кальмар"},
      {"butterfly", "Бабочка"}, {"fly", "Муха"}, {"dragonfly", "Стрекоза"}, {"spider", "Паук"},
      {"ant", "Муравей"}, {"grasshopper", "Кузнечик"}, {"bee", "Пчела"}, {"wasp", "Оса"},
      {"ladybug", "Божья коровка"}, {"scorpion", "Скорпион"}, {"mosquito", "Комар"},
      {"caterpillar", "Гусеница"}, {"beetle", "Жук"},
      {"car", "Легковая машина"}, {"truck", "Грузовик"}, {"airplane", "Самолёт"}, {"ship", "Корабль"},
      {"train", "Поезд"}, {"fire engine", "Пожарная машина"}, {"ambulance car", "Скорая помощь"},
      {"taxi", "Такси"}, {"police car", "Полицейская машина"}, {"helicopter", "Вертолёт"},
      {"excavator", "Экскаватор"}, {"dump truck", "Самосвал"}, {"bulldozer", "Бульдозер"},
      {"tractor", "Трактор"}, {"bus", "Автобус"}, {"trolleybus", "Троллейбус"}, {"tram", "Трамвай"},
      {"motorcycle", "Мотоцикл"}, {"bicycle", "Велосипед"}, {"yacht", "Яхта"}, {"tank", "Танк"},
      {"spaceship", "Космический корабль"},
      {"hammer", "Молоток"}, {"nail", "Гвоздь"}, {"pincers", "Клещи"}, {"screwdriver", "Отвёртка"},
      {"screw", "Шуруп"}, {"wrench", "Гаечный ключ"}, {"bolt", "Болт"}, {"nut", "Гайка"}, {"axe", "Топор"},
      {"saw", "Пила"}, {"drill", "Дрель"}, {"pliers", "Плоскогубцы"}, {"plane", "Рубанок"},
      {"tape-measure", "Рулетка"}, {"file", "Напильник"}, {"knife", "Нож"},
      {"doctor", "Врач"}, {"teacher", "Учитель"}, {"artist", "Художник"}, {"tailor", "Портной"},
      {"cook", "Повар"}, {"seller", "Продавец"}, {"musician", "Музыкант"}, {"hairdresser", "Парикмахер"},
      {"gardener", "Садовник"}, {"worker", "Рабочий"}, {"driver", "Водитель"}, {"farmer", "Фермер"},
      {"builder", "Строитель"}, {"photographer", "Фотограф"}, {"policeman", "Полицейский"},
      {"soldier", "Солдат"}, {"pilot", "Лётчик"}, {"fireman", "Пожарный"}, {"astronaut", "Космонавт"},
      {"violin", "Скрипка"}, {"flute", "Флейта"}, {"saxophone", "Саксофон"}, {"drum", "Барабан"},
      {"guitar", "Гитара"}, {"accordion", "Аккордеон"}, {"harmonica", "Губная гармошка"}, {"banjo", "Банджо"},
      {"balalaika", "Балалайка"}, {"piano", "Пианино"}, {"harp", "Арфа"}, {"trumpet", "Труба"},
      {"tambourine", "Бубен"}, {"bell", "Колокольчик"}, {"xylophone", "Ксилофон"},
      {"triangle", "Треугольник"}, {"maracas", "Маракасы"},
      {"spoon", "Ложка"}, {"fork", "Вилка"}, {"cup", "Чашка"}, {"plate", "Тарелка"},
      {"cooking_pot", "Кастрюля"}, {"pot", "Горшок"}, {"jug", "Кувшин"}, {"glass", "Стакан"},
      {"teapot", "Чайник"}, {"frying_pan", "Сковорода"}, {"ladle", "Половник"}, {"milk_jug", "Молочник"},
      {"saucer", "Блюдце"},
      {"bed", "Кровать"}, {"table", "Стол"}, {"chair", "Стул"}, {"sofa", "Диван"}, {"closet", "Шкаф"},
      {"stool", "Табурет"}, {"armchair", "Кресло"}, {"dresser", "Комод"}, {"shelf", "Полка"},
      {"rocking_chair", "Кресло-качалка"}, {"coffee_table", "Журнальный столик"}, {"mirror", "Зеркало"},
      {"jacket", "Куртка"}, {"coat", "Пальто"}, {"sweater", "Свитер"}, {"vest", "Жилет"},
      {"trousers", "Брюки"}, {"shorts", "Шорты"}, {"skirt", "Юбка"}, {"bathrobe", "Халат"},
      {"t-shirt", "Футболка"}, {"shirt", "Рубашка"}, {"dress", "Платье"}, {"tights", "Колготки"},
      {"socks", "Носки"}, {"hat", "Шапка"}, {"mittens", "Варежки"}, {"scarf", "Шарф"},
      {"sandals", "Сандалии"}, {"boots", "Ботинки"}, {"high_boots", "Сапоги"}, {"valenki", "Валенки"},
      {"house", "Дом"}, {"khata", "Хата"}, {"high-rise", "Многоэтажный дом"}, {"jurt", "Юрта"},
      {"dugout", "Землянка"}, {"farm", "Ферма"}, {"treehouse", "Домик на дереве"}, {"mill", "Мельница"},
      {"tower", "Башня"}, {"tent", "Палатка"}, {"cathedral", "Собор"}, {"mosque", "Мечеть"},
      {"pyramid", "Пирамида"}, {"igloo", "Иглу"}, {"tipi", "Вигвам"}, {"lighthouse", "Маяк"},
      {"skyscraper", "Небоскрёб"}, {"hut", "Избушка"}, {"castle", "Замок"},
      {"strawberry", "Клубника"}, {"raspberry", "Малина"}, {"gooseberry", "Крыжовник"},
      {"blueberry", "Черника"}, {"wild-strawberry", "Земляника"}, {"blackberry", "Ежевика"},
      {"cherry", "Вишня"}, {"cranberry", "Клюква"}, {"ashberry", "Рябина"}, {"currant", "Смородина"},
      {"apple", "Яблоко"}, {"pear", "Груша"}, {"banana", "Банан"}, {"orange", "Апельсин"},
      {"lemon", "Лимон"}, {"peach", "Персик"}, {"grapes", "Виноград"}, {"melon", "Дыня"},
      {"pineapple", "Ананас"}, {"plum", "Слива"}, {"kiwi", "Киви"}, {"watermelon", "Арбуз"},
      {"potato", "Картофель"}, {"tomato", "Помидор"}, {"cucumber", "Огурец"}, {"garlic", "Чеснок"},
      {"pumpkin", "Тыква"}, {"beet", "Свёкла"}, {"turnip", "Репа"}, {"radish", "Редис"}, {"pepper", "Перец"},
      {"carrot", "Морковь"}, {"onion", "Лук"}, {"cabbage", "Капуста"}, {"pea", "Горох"},
      {"eggplant", "Баклажан"}, {"corn", "Кукуруза"},
      {"camomile", "Ромашка"}, {"snowdrops", "Подснежники"}, {"poppy", "Мак"},
      {"lily_of_the_valley", "Ландыш"}, {"rose", "Роза"}, {"violet", "Фиалка"}, {"tulip", "Тюльпан"},
      {"dandelion", "Одуванчик"}, {"carnation", "Гвоздика"}, {"cornflower", "Василёк"},
      {"gladiolus", "Гладиолус"}, {"forget-me-not", "Незабудка"}, {"water-lily", "Кувшинка"},
      {"bellflower", "Колокольчик"}, {"sunflower", "Подсолнух"},
      {"cep", "Белый гриб"}, {"saffron-milk-cap", "Рыжик"}, {"russula", "Сыроежка"},
      {"chanterelle", "Лисичка"}, {"honey-mushroom", "Опёнок"}, {"orange-cap-boletus", "Подосиновик"},
      {"brown-cap-boletus", "Подберёзовик"}, {"fly-agaric", "Мухомор"},
      {"sea", "Море"}, {"island", "Остров"}, {"forest", "Лес"}, {"river", "Река"}, {"lake", "Озеро"},
      {"bog", "Болото"}, {"field", "Поле"}, {"meadow", "Луг"}, {"mountain", "Гора"}, {"volcano", "Вулкан"},
      {"desert", "Пустыня"}, {"waterfall", "Водопад"}, {"iceberg", "Айсберг"},
      {"cloud", "Облако"}, {"storm_cloud", "Туча"}, {"rain", "Дождь"}, {"lightning", "Молния"},
      {"rainbow", "Радуга"}, {"snowfall", "Снегопад"}, {"storm", "Буря"}, {"tornado", "Смерч"},
      {"snowstorm", "Метель"}, {"sunrise", "Рассвет"}, {"sunset", "Закат"}, {"fire", "Огонь"},
      {"dew", "Роса"}, {"fog", "Туман"}, {"northern_lights", "Северное сияние"},
      {"summer", "Лето"}, {"autumn", "Осень"}, {"winter", "Зима"}, {"spring", "Весна"},
      // set names
      {"animals_home", "Домашние животные"}, {"animals_forest", "Лесные животные"},
      {"animals_world", "Животные мира"}, {"birds", "Птицы"}, {"insects", "Насекомые"},
      {"underwater", "Подводный мир"}, {"Transport", "Транспорт"}, {"Instruments", "Инструменты"},
      {"Professions", "Профессии"}, {"Musical Instruments", "Музыкальные инструменты"},
      {"Tableware", "Посуда"}, {"Furniture", "Мебель"}, {"Clothes", "Одежда"}, {"Buildings", "Здания"},
      {"Berries", "Ягоды"}, {"Fruits", "Фрукты"}, {"Vegetables", "Овощи"}, {"Flowers", "Цветы"},
      {"Mushrooms", "Грибы"}, {"Nature", "Природа"}, {"Natural Phenomenons", "Природные явления"},
      {"Seasons", "Времена года"},
  };
  return names;
}

// One table as authored. It exists only while Instance runs; afterwards the cards and the name
// live on in Tables.
struct TableDef {
  // Picks the slot in Tables, so the order in which the tables are written below has no effect.
  StudyCards::TableId id;
  std::string_view name;
  // The order here is the order of the finished list. The closing M or MB entry of a small set
  // therefore has to stay last to be the last card.
  std::vector<Def> cards;
};

// Returns the whole content by value; Instance walks it once and lets it go. Each TableId needs
// exactly one entry: an id left out would keep a null list and an empty name, and a repeated id
// would overwrite the earlier table. An ordinary key added here also needs a line in RussianNames,
// or its card gets an empty originalName.
std::vector<TableDef> Definitions() {
  using T = StudyCards::TableId;
  // Shorthands for the two products named most often in the demo rows; they have no other effect.
  const ID Ex = ID::TavimoEx;
  const ID Free = ID::TavimoFree;
  // A key may stand in several tables with different tuning, and each occurrence becomes a
  // separate card object. "dog" in animalsHome and "dog" in animalsHomeEx share no state, so a
  // change to one at run time doesn't reach the other, and a tuning fix in one row has to be
  // repeated in the other by hand. For example, "goat" has a centre in animalsHomeEx but none in
  // animalsHome.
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
      {T::delloraTransport, "delloraTransport",
       {K("car").cat("car"), K("truck").cat("truck"), K("airplane"), K("ship"), K("train"), K("fire engine"),
        K("ambulance car"), K("taxi").cat("car"), K("police car").cat("car"), K("helicopter"), K("excavator"),
        K("dump truck").cat("truck"), K("bulldozer"), K("tractor"), K("bus"), K("trolleybus").c(), K("tram"),
        K("motorcycle"), K("bicycle"), K("yacht"), K("tank"), K("spaceship")}},
      {T::delloraInstruments, "delloraInstruments",
       {K("hammer").c(), K("nail").s(), K("pincers"), K("screwdriver").c(), K("screw").s().cat("screw"),
        K("wrench").s(0, 0.08f, -1), K("bolt").s().cat("screw"), K("nut").s(), K("axe"), K("saw").c(), K("drill"),
        K("pliers").c(), K("plane").c(), K("tape-measure").c(), K("file"), K("knife").c()}},
      {T::delloraProfessions, "delloraProfessions",
       {K("doctor").c(), K("teacher").s(0, 0, 1), K("artist"), K("tailor").s(), K("cook"), K("seller").c(),
        K("musician").s(), K("hairdresser").c(), K("gardener").c(), K("worker"), K("driver").c(), K("farmer"),
        K("builder").c(), K("photographer").s(), K("policeman"), K("soldier"), K("pilot"), K("fireman"),
        K("astronaut").c()}},
      {T::delloraMusicalInstruments, "delloraMusicalInstruments",
       {K("violin").s(), K("flute").s(), K("saxophone").s(), K("drum").s(), K("guitar").s(), K("accordion").s(),
        K("harmonica"), K("banjo"), K("balalaika").s(), K("piano").c(), K("harp").c(), K("trumpet").s(),
        K("tambourine").s(), K("bell").s(), K("xylophone").s(), K("triangle").s(), K("maracas").s()}},
      {T::delloraTableware, "delloraTableware",
       {K("spoon").c(), K("fork").c(), K("knife"), K("cup"), K("plate").c(), K("cooking_pot"), K("pot").s(),
        K("jug").s(), K("glass"), K("teapot").c(), K("frying_pan"), K("ladle").c(), K("milk_jug").c(), K("saucer")}},
      {T::delloraFurniture, "delloraFurniture",
       {K("bed").s(), K("table").s(), K("chair").s(), K("sofa").s(), K("closet").s(), K("stool").s(),
        K("armchair").s(), K("dresser").s(), K("shelf").s(0, 0.09f, -0.82f), K("rocking_chair").s(),
        K("coffee_table").s(), K("mirror").s()}},
      {T::delloraClothesFootwear, "delloraClothesFootwear",
       {K("jacket").s(), K("coat").s(), K("sweater").s(), K("vest").s(), K("trousers").s(), K("shorts").s(),
        K("skirt").s(), K("bathrobe").s(), K("t-shirt").s(), K("shirt").s(), K("dress").s(), K("tights").s(),
        K("socks").s(), K("hat").s(), K("mittens").s(), K("scarf").s(), K("sandals").s().cat("boots"),
        K("boots").s().cat("boots"), K("high_boots").s().cat("boots"), K("valenki").s().cat("boots")}},
      {T::delloraBuildings, "delloraBuildings",
       {K("house").cat("house"), K("khata").cat("house"), K("high-rise").c().cat("house"), K("jurt").c().cat("tent"),
        K("dugout"), K("farm"), K("treehouse"), K("mill"), K("tower").c(), K("tent").cat("tent"),
        K("cathedral").cat("cathedral"), K("mosque").c().cat("cathedral"), K("pyramid").c(), K("igloo"),
        K("tipi").c().cat("tent"), K("lighthouse"), K("skyscraper"), K("hut").c(), K("castle").c()}},
      {T::brennicBerries, "brennicBerries",
       {K("strawberry").s(), K("raspberry").s(), K("gooseberry").s(), K("blueberry").s(), K("wild-strawberry").s(),
        K("blackberry"), K("cherry"), K("cranberry").s(), K("ashberry"), K("currant").s()}},
      {T::brennicFruits, "brennicFruits",
       {K("apple"), K("pear").s(), K("banana").s(), K("orange").s(), K("lemon").s(), K("peach").s(), K("grapes").s(),
        K("melon").s(), K("pineapple").s(), K("plum").s(), K("kiwi").s(), K("watermelon").s()}},
      {T::brennicVegetables, "brennicVegetables",
       {K("potato").s(), K("tomato").s(), K("cucumber").s(), K("garlic").s(), K("pumpkin").s(), K("beet").s(),
        K("turnip").s(), K("radish").s(), K("pepper").s(), K("carrot").s(), K("onion").s(), K("cabbage"),
        K("pea").s(), K("eggplant").s(), K("corn").s()}},
      {T::brennicFlowers, "brennicFlowers",
       {K("camomile"), K("snowdrops").c(), K("poppy").c(), K("lily_of_the_valley").c(), K("rose").s(), K("violet"),
        K("tulip").c(), K("dandelion").c(), K("carnation").c(), K("cornflower"), K("gladiolus"), K("forget-me-not"),
        K("water-lily"), K("bellflower").c(), K("sunflower").c()}},
      {T::brennicMushrooms, "brennicMushrooms",
       {K("cep"), K("saffron-milk-cap"), K("russula"), K("chanterelle").c(), K("honey-mushroom"),
        K("orange-cap-boletus"), K("brown-cap-boletus"), K("fly-agaric")}},
      {T::brennicNature, "brennicNature",
       {K("sea"), K("island"), K("forest"), K("river"), K("lake").c(), K("bog"), K("field"), K("meadow").c(),
        K("mountain").c(), K("volcano").c(), K("desert"), K("waterfall"), K("iceberg")}},
      {T::brennicNaturalPhenomenons, "brennicNaturalPhenomenons",
       {K("cloud"), K("storm_cloud").c(), K("rain").c(), K("lightning"), K("rainbow").c(), K("snowfall"), K("storm"),
        K("tornado").c(), K("snowstorm"), K("sunrise"), K("sunset").c(), K("fire").c(), K("dew"), K("fog"),
        K("northern_lights").c()}},
      {T::brennicSeasons, "brennicSeasons",
       {K("summer|1"), K("autumn|1").c(), K("winter|1"), K("spring|1").c(), K("summer|2"), K("autumn|2"),
        K("winter|2"), K("spring|2").c(), K("summer|3"), K("autumn|3"), K("winter|3"), K("spring|3")}},
      {T::kirrunInstruments, "kirrunInstruments",
       {K("hammer").c(), K("nail").s(), K("wrench").s(0, 0.08f, -1), K("axe"), M("Instruments")}},
      {T::kirrunProfessions, "kirrunProfessions",
       {K("doctor").c(), K("seller").c(), K("tailor").s(), K("musician").s(), M("Professions")}},
      {T::kirrunMusicalInstruments, "kirrunMusicalInstruments",
       {K("violin").s(), K("flute").s(), K("saxophone").s(), K("drum").s(), M("Musical Instruments")}},
      {T::kirrunTableware, "kirrunTableware", {K("spoon").c(), K("fork").c(), K("knife"), K("cup"), M("Tableware")}},
      {T::kirrunFurniture, "kirrunFurniture",
       {K("sofa").s(), K("closet").s(), K("chair").s(), K("mirror").s(), M("Furniture")}},
      {T::kirrunClothesFootwear, "kirrunClothesFootwear",
       {K("jacket").s(), K("trousers").s(), K("skirt").s(), K("sandals").s(), M("Clothes")}},
      {T::kirrunBuildings, "kirrunBuildings", {K("house"), K("high-rise").c(), K("hut").c(), K("castle").c(), M("Buildings")}},
      {T::solveyBerries, "solveyBerries",
       {K("strawberry").s(), K("raspberry").s(), K("gooseberry").s(), K("cherry"), MB("Berries")}},
      {T::solveyFlowers, "solveyFlowers",
       {K("camomile"), K("rose").s(), K("lily_of_the_valley").c(), K("dandelion").c(), MB("Flowers")}},
      {T::solveyMushrooms, "solveyMushrooms",
       {K("cep"), K("saffron-milk-cap"), K("chanterelle").c(), K("fly-agaric"), MB("Mushrooms")}},
      {T::solveyNature, "solveyNature", {K("forest"), K("river"), K("bog"), K("mountain").c(), MB("Nature")}},
      {T::solveyNaturalPhenomenons, "solveyNaturalPhenomenons",
       {K("rain").c(), K("lightning"), K("rainbow").c(), K("sunset"), MB("Natural Phenomenons")}},
      {T::solveySeasons, "solveySeasons",
       {K("summer|1"), K("autumn|1").c(), K("winter|1"), K("spring|1").c(), MB("Seasons")}},
  };
}

// Makes a new card on each call and fills it in two steps: the constructor takes the name and
// splits the key, then the optional tuning, category and demo details are copied over. It runs
// while Instance is still filling the tables, so it must not call Get or TableName, which would
// see them half built; RussianName is fine because it uses its own map.
std::shared_ptr<StudyCardInfo> MakeCard(const Def& def) {
  // The name map knows no variants, so "summer|1", "summer|2" and "summer|3" are all looked up as
  // "summer" and get the same name. Without a '|', find returns npos and substr keeps the whole
  // key.
  const std::string_view key = def.key.substr(0, def.key.find('|'));
  // Demo cards carry no authored name; product cards carry the product's label.
  std::string originalName;
  // An unknown key gives an empty view and so an empty name, not an error. Demo cards that are not
  // of kind msgNone, which are those made by N, M, MB or with msgFullVersion, match neither branch
  // and keep the empty name.
  if (!def.demo) originalName = std::string(StudyCards::RussianName(key));
  else if (def.kind == Kind::msgNone) originalName = std::string(AppInfo::IdName(def.app));
  // Takes the full key, not the shortened one, because the constructor splits it itself:
  // "summer|1" must arrive whole for the picture file name to become "summer1". With the shortened
  // key the three summer cards would all use the same picture.
  auto card = std::make_shared<StudyCardInfo>(std::move(originalName), def.key);
  // The check on the optional keeps the card's own default in place for entries without c(); the
  // next line does the same for s().
  if (def.center) card->imageCenter = *def.center;
  if (def.scale) card->scaleFactor = *def.scale;
  card->examCategory = std::string(def.category);
  // Ordinary cards keep the defaults of DemoCardInfo. Copying without this check would give them
  // the app TavimoFree, the default in Def.
  if (def.demo) {
    card->demoCardInfo.isDemoCard = true;
    card->demoCardInfo.demoMessageKind = def.kind;
    card->demoCardInfo.demoAppId = def.app;
    card->demoCardInfo.demoResourcePath = std::string(def.path);
  }
  return card;
}

}  // namespace

// The finished tables. Both arrays are indexed by the numeric value of TableId, which must
// therefore stay below TABLE_COUNT; the accessors don't check it.
struct StudyCards::Tables {
  // Pointing to a const list keeps callers from adding, removing or reordering cards through it.
  // Being shared, a copied pointer keeps its list and cards alive even after the tables are
  // dropped.
  std::array<std::shared_ptr<const CardSetInfo::CardList>, TABLE_COUNT> lists;
  std::array<std::string_view, TABLE_COUNT> names;
};

// Empty until the first use and again after ResetForTests. Tables has to be a complete type for
// this definition, so the struct must stay above it.
std::optional<StudyCards::Tables> StudyCards::_tables;

// Builds everything on the first call, whichever table was asked for, and returns the stored
// result afterwards. The build takes no lock, so the first call has to return before another
// thread makes one.
const StudyCards::Tables& StudyCards::Instance() {
  if (_tables) return *_tables;
  // Creates the object in place with null lists and empty names, then fills it through the
  // reference. From here on _tables counts as set, so a nested call would return at the check
  // above with tables not filled yet.
  Tables& tables = _tables.emplace();
  for (const TableDef& table : Definitions()) {
    // Starts as a modifiable list so the cards can be appended; storing it below turns the pointer
    // into one to const.
    auto list = std::make_shared<CardSetInfo::CardList>();
    for (const Def& def : table.cards) list->push_back(MakeCard(def));
    tables.lists[static_cast<size_t>(table.id)] = std::move(list);
    // The name is a view of a literal, so it stays valid when the Definitions result goes away at
    // the end of the loop.
    tables.names[static_cast<size_t>(table.id)] = table.name;
  }
  return tables;
}

// The reference points into _tables and ends with ResetForTests. A caller that keeps the list
// longer should copy the pointer, which is cheap and shares the same cards.
const std::shared_ptr<const CardSetInfo::CardList>& StudyCards::Get(TableId table) {
  return Instance().lists[static_cast<size_t>(table)];
}

// Builds all tables too when it is the first call. The returned view refers to a literal, so
// unlike the reference from Get it outlives a reset.
std::string_view StudyCards::TableName(TableId table) { return Instance().names[static_cast<size_t>(table)]; }

// Wants the key without its variant: "summer" is found, "summer|1" is not. An unknown key gives an
// empty view, which callers have to expect.
std::string_view StudyCards::RussianName(std::string_view key) {
  const auto& names = RussianNames();
  auto it = names.find(key);
  return it == names.end() ? std::string_view() : it->second;
}

// Works in two steps: it gathers candidates from the current product, edition and language, then
// keeps those AdControl allows. For Kirrun, with IsFullVersion false and the language RU, the
// candidates are TavimoFree, Solvey, MurethFree, Fandrow and Yoskel, in that order. The result
// depends on state read at the time of the call, so it isn't cached, and it may be empty.
CardSetInfo::CardList StudyCards::GetAdvertCards() {
  const ID current = AppInfo::Id();
  const bool full = AppInfo::IsFullVersion();
  const LangCode language = MyLang::CurrentLanguage();
  std::vector<std::pair<ID, std::string_view>> candidates;
  // Both editions are tested, so a product never advertises its own other edition here. The two
  // pairs below follow the same pattern, and each offers the edition that matches the current one,
  // full or not.
  if (current != ID::TavimoEx && current != ID::TavimoFree)
    candidates.push_back(full ? std::pair{ID::TavimoEx, "zTavimo"} : std::pair{ID::TavimoFree, "zTavimoFree"});
  if (current != ID::Dellora && current != ID::Kirrun)
    candidates.push_back(full ? std::pair{ID::Dellora, "zDellora"} : std::pair{ID::Kirrun, "zKirrun"});
  if (current != ID::Brennic && current != ID::Solvey)
    candidates.push_back(full ? std::pair{ID::Brennic, "zBrennic"} : std::pair{ID::Solvey, "zSolvey"});
  if (language == LangCode::RU || language == LangCode::UK) candidates.push_back({ID::MurethFree, "zMureth"});
  // This candidate and the next are added whatever the product, edition or language; only the
  // check in the loop can remove them.
  candidates.push_back({ID::Fandrow, "zFandrow"});
  candidates.push_back({ID::Yoskel, "zYoskel"});

  CardSetInfo::CardList cards;
  for (const auto& [app, key] : candidates) {
    // Asked per app before the card is made, so a refused app leaves no gap and the rest keep
    // their order.
    if (!AdControl::IsAdEnabledForStudyCard(app)) continue;
    // P makes a demo card of kind msgNone, which is why MakeCard names it with the product's
    // label. The path is "zMoreApps" for each advert, unlike the cards in the product tables,
    // whose path is the product's own key.
    cards.push_back(MakeCard(P(key, app, "zMoreApps")));
  }
  return cards;
}

// The next Get or TableName builds new cards from the authored values, which undoes changes made
// to the old ones. References obtained from Get must not be used after this call; copied pointers
// still hold the old lists.
void StudyCards::ResetForTests() { _tables.reset(); }

}  // namespace app
