// Walks every card the free product can show, in every language, against the built content
// tree (env TAVIMO_CONTENT), and stops at the first missing resource, naming it. Then checks
// what a parent reads and an installed copy needs: every picture and sound credited with its
// author, licence and source, every licence's text in the tree, every animal card with a sound
// or a listed reason for having none, every spoken file listed with the input it was made from,
// and every file readable by every user.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/launch/ProcessState.h"
#include "app/ads/FakeInstalledApps.h"
#include "app/content/CardSetInfo.h"
#include "app/content/ImageAspects.h"
#include "app/content/StudyCards.h"
#include "app/localization/MyLang.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/ResourceStore.h"
#include "app/settings/CoreWorld.h"

using app::CardSetInfo;
using app::LangCode;
using app::MyLang;
using app::StudyCardInfo;
using Kind = engine::ResourceStore::Kind;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the bytes as
// they are, which the search in VorbisComments relies on.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Width and height of a JPEG file from its frame header.
std::optional<std::pair<int, int>> JpegSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  auto byte = [&] { return in.get(); };
  // A file that does not begin with FF D8 is no JPEG; it has no size here, and CheckCard then
  // skips the aspect test for it.
  if (byte() != 0xFF || byte() != 0xD8) return std::nullopt;
  while (in) {
    int marker = byte();
    while (marker == 0xFF) marker = byte();
    const int length = (byte() << 8) | byte();
    // Markers C0 to CF start a frame header, except C4, C8 and CC, which share the range but carry
    // no picture size.
    if ((marker >= 0xC0 && marker <= 0xC3) || (marker >= 0xC5 && marker <= 0xCF && marker != 0xC8 && marker != 0xCC)) {
      byte();  // precision
      const int height = (byte() << 8) | byte();
      const int width = (byte() << 8) | byte();
      return std::pair{width, height};
    }
    // A segment's length counts its own two bytes, which have already been read. A length of 16
    // therefore leaves 14 bytes to skip before the next marker.
    in.seekg(length - 2, std::ios::cur);
  }
  return std::nullopt;
}

// Both the failure and the skip in SetUp keep the test body from running, so the tests can use
// TAVIMO_CONTENT and the world without checking them again.
class ContentTree : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* content = std::getenv("TAVIMO_CONTENT");
    // The localization folder serves as the sign that the directory really is a built tree.
    if (!content || !std::filesystem::exists(std::filesystem::path(content) / "MyLocalizationData_Tavimo")) {
      // On a CI machine a missing tree must fail, since a skipped test could pass unnoticed;
      // elsewhere it is merely skipped.
      if (std::getenv("CI")) FAIL() << "the content tree is missing (TAVIMO_CONTENT=" << (content ? content : "") << ")";
      GTEST_SKIP() << "no built content tree in TAVIMO_CONTENT; build it with tools/content/build.sh";
    }
    app::ResetProcessState();
    testing_support::TestWorldOptions options;
    options.assetsDir = content;
    world.emplace(options);
    app::AppInfo::SetInstalledApps(std::make_shared<core_test::FakeInstalledApps>());
  }
  void TearDown() override { app::ResetProcessState(); }

  bool Has(const std::string& path, Kind kind) { return world->GetEngine().Resources().Resolve(path, kind).has_value(); }

  // The first gap of one card in the current language, or nothing.
  std::optional<std::string> CheckCard(const CardSetInfo& set, const StudyCardInfo& card) {
    const std::string lang = MyLang::CurrentLanguageStr();
    const std::string entry = MyLang::Get(card.resName(), app::LangSection::Cards);
    // A key that the table lacks comes back wrapped as "#key#", which is a gap. It has to be told
    // apart from a bare "#" before the availability test below, which would let both pass.
    if (entry == "#" + card.resName() + "#") return "no localized name for " + card.resName() + " in " + lang;
    if (!card.IsCardAvailableForCurrentLanguage()) return std::nullopt;  // a deliberate "#"
    // A demo card may live outside the set that shows it: the insects card of the free demo table
    // takes its files from "Insects".
    const std::string folder = card.demoCardInfo.isDemoCard ? card.demoCardInfo.demoResourcePath : set.resourcePath;
    const std::string img = card.resNameImageSound();
    // The card's own language folder comes first, then the shared one:
    // "AnimalsHome/EN/Images/dog", then "AnimalsHome/Images/dog".
    std::string picture = folder + "/" + card.ImageResourceFolder() + "/Images/" + img;
    if (!Has(picture, Kind::Texture)) picture = folder + "/Images/" + img;
    const auto file = world->GetEngine().Resources().Resolve(picture, Kind::Texture);
    if (!file) return "no picture " + picture;
    // Just square JPEG files need an aspect entry. A picture whose size cannot be read as JPEG
    // passes without one.
    if (const auto size = JpegSize(*file); size && size->first == size->second && !app::ImageAspects::Has(picture))
      return "no jpg_aspects entry for " + picture;
    // The name sound goes by the picture key and the question below by the name key, so a card
    // "summer|2" needs Names/summer2 but Questions/summer.
    if (!Has(folder + "/" + lang + "/Names/" + img, Kind::Audio)) return "no name sound " + folder + "/" + lang + "/Names/" + img;
    // Three places can supply the question: the card's own file, the general one of its folder,
    // and the common one of the language. It is a gap if none of them has it.
    if (!Has(folder + "/" + lang + "/Questions/" + card.resName(), Kind::Audio) &&
        !Has(folder + "/" + lang + "/Questions/uniQuestion", Kind::Audio) && !Has("Common/" + lang + "/Sounds/uniQuestion", Kind::Audio))
      return "no question for " + folder + "/" + card.resName() + " in " + lang;
    return std::nullopt;
  }

  std::optional<std::string> CheckSet(const CardSetInfo& set) {
    const std::string lang = MyLang::CurrentLanguageStr();
    // This catches both a missing key, which reads "#key#", and an entry that is a bare "#"; a
    // set, unlike a card, may not be hidden that way.
    if (set.name().starts_with("#")) return "no localized name for the set " + set.resourcePath + " in " + lang;
    // The folder name doubles as the file name, as in "AnimalsHome/EN/Names/AnimalsHome".
    const std::string setName = set.resourcePath + "/" + lang + "/Names/" + set.resourcePath;
    if (!Has(setName, Kind::Audio)) return "no set name sound " + setName;
    for (const auto& card : set.Cards())
      if (auto gap = CheckCard(set, *card)) return gap;
    return std::nullopt;
  }

  // Optional because it needs the content path, which is known after SetUp has found the tree; it
  // stays empty when the test is skipped.
  std::optional<testing_support::TestWorld> world;
};

TEST_F(ContentTree, EveryCardTheFreeProductShowsHasItsPictureSoundsAndNameInEveryLanguage) {
  const char* sets[] = {"AnimalsHome", "AnimalsForest", "AnimalsWorld", "Birds", "Insects", "Underwater",
                        "zKirrun", "zSolvey", "zMureth", "zMoreApps"};
  int checked = 0;
  for (int i = 0; i < app::LANG_CODE_COUNT; ++i) {
    // The language has to be set before the set is built and counted, because the cards of
    // zMoreApps depend on it: four in English, five in Russian.
    MyLang::SetLanguage(static_cast<LangCode>(i));
    for (const char* id : sets) {
      const CardSetInfo set(id);
      checked += static_cast<int>(set.Cards().size());
      if (auto gap = CheckSet(set)) FAIL() << *gap;
    }
  }
  // More than 420 checks must have been made, so a loop over empty sets cannot pass as success.
  EXPECT_GT(checked, 7 * 60);
}

// The first credit of the tree that misses its author, licence or source, or whose licence has
// no text in Licenses/.
std::optional<std::string> CheckCredit(const fs::path& tree, const std::string& where, const engine::JsonValue& credit) {
  // Fields are tried in this order and the first empty one is reported. The licence name is also a
  // file name: "CC BY 4.0" needs "Licenses/CC BY 4.0.txt".
  for (const char* field : {"imageName", "author", "license", "url"})
    if (credit[field].AsString().empty()) return where + ": the credit has no " + field;
  if (!fs::exists(tree / "Licenses" / (credit["license"].AsString() + ".txt")))
    return where + ": no text of the licence " + credit["license"].AsString() + " in Licenses/";
  return std::nullopt;
}

TEST_F(ContentTree, EveryPictureAndSoundIsCreditedAndEveryAnimalCardHasASoundOrAListedReason) {
  const fs::path tree = std::getenv("TAVIMO_CONTENT");
  const std::string credits = ReadAll(tree / "CREDITS.md");
  // The position is kept as the starting point of the later searches, so a similar line earlier in
  // the credits does not count as a reason.
  const size_t noSoundList = credits.find("## Cards without an animal sound");
  ASSERT_NE(noSoundList, std::string::npos) << "CREDITS.md lists no cards without a sound";
  ASSERT_TRUE(fs::exists(tree / "Fonts" / "OFL.txt")) << "no licence beside the font";
  int texts = 0;
  for (const auto& entry : fs::recursive_directory_iterator(tree)) {
    // Just JSON files lying directly in a folder named Images are per-image texts; other JSON
    // files in the tree are passed over.
    if (entry.path().extension() != ".json" || entry.path().parent_path().filename() != "Images") continue;
    const std::string where = fs::relative(entry.path(), tree).string();
    const auto json = engine::Json::Parse(ReadAll(entry.path()), engine::Json::Mode::Lenient);
    ASSERT_TRUE(json && json->IsObject()) << where << ": the per-image text is not JSON";
    if (auto gap = CheckCredit(tree, where + " picture", (*json)["imageCopyright"])) FAIL() << *gap;
    // A sound credit is optional at this point. The second loop demands it for the cards that do
    // have an animal sound.
    if (json->Has("soundCopyright"))
      if (auto gap = CheckCredit(tree, where + " sound", (*json)["soundCopyright"])) FAIL() << *gap;
    ++texts;
  }
  EXPECT_GT(texts, 100);
  using T = app::StudyCards::TableId;
  const std::pair<const char*, T> tables[] = {
      {"AnimalsHome", T::animalsHomeEx}, {"AnimalsForest", T::animalsForestEx}, {"AnimalsWorld", T::animalsWorldEx},
      {"Birds", T::animalsBirds},        {"Underwater", T::animalsUnderwater},  {"Insects", T::animalsInsects}};
  int withSound = 0;
  for (const auto& [folder, table] : tables) {
    for (const auto& card : *app::StudyCards::Get(table)) {
      const std::string where = std::string(folder) + "/" + card->resName();
      // The text goes by the picture key and the sound by the name key, so two pictures of one
      // animal can share a sound.
      const fs::path text = tree / folder / "Images" / (card->resNameImageSound() + ".json");
      if (!fs::exists(text)) continue;  // a card without a picture, hidden (checked above)
      // The result is used unchecked below because the first loop has already ended the test on
      // any such text that does not parse.
      const auto json = engine::Json::Parse(ReadAll(text), engine::Json::Mode::Lenient);
      if (fs::exists(tree / folder / "Sounds" / (card->resName() + ".ogg"))) {
        ++withSound;
        EXPECT_TRUE(json->Has("soundCopyright")) << where << ": the animal sound has no credit";
      } else {
        // The reason must start as a list item of this exact form: "- AnimalsHome / `dog`:".
        EXPECT_NE(credits.find("- " + std::string(folder) + " / `" + card->resName() + "`:", noSoundList), std::string::npos)
            << where << ": no animal sound and no reason in CREDITS.md";
      }
    }
  }
  EXPECT_GT(withSound, 30);
}

// The Vorbis comments of an OGG file ("KEY=value"), from its comment header.
std::vector<std::string> VorbisComments(const std::string& file) {
  // The comment header is found by its type byte 3 and the word "vorbis". Together they are seven
  // bytes, which are stepped over next.
  const size_t header = file.find("\x03vorbis");
  if (header == std::string::npos) return {};
  size_t at = header + 7;
  // Reads four bytes, lowest first, and moves on past them: 05 00 00 00 gives 5. It gives nothing
  // when fewer than four bytes are left.
  const auto u32 = [&]() -> std::optional<uint32_t> {
    if (at + 4 > file.size()) return std::nullopt;
    const auto* b = reinterpret_cast<const unsigned char*>(file.data() + at);
    at += 4;
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
  };
  const auto vendor = u32();
  // The assignment inside the condition also skips the vendor text, so the comment count is read
  // next. A length that runs past the end of the file gives an empty list.
  if (!vendor || (at += *vendor) > file.size()) return {};
  const auto count = u32();
  std::vector<std::string> comments;
  for (uint32_t i = 0; count && i < *count; ++i) {
    const auto length = u32();
    // One comment that does not fit in the file discards those already read, so a damaged header
    // yields no comments instead of a partial list.
    if (!length || at + *length > file.size()) return {};
    comments.push_back(file.substr(at, *length));
    at += *length;
  }
  return comments;
}

// A folder of spoken files: card and set names, questions, the common phrases and the praise.
bool IsSpokenFolder(const fs::path& relative) {
  const std::string folder = relative.filename().string();
  if (folder == "Names" || folder == "Questions") return true;
  const std::string text = relative.generic_string();
  // "Common/EN/Sounds" and "Common/EN/Exam/Right" count. "Common/Sounds" has the same beginning
  // and end but no language, so it is ruled out by name.
  return text.starts_with("Common/") && (text.ends_with("/Sounds") || text.ends_with("/Exam/Right")) &&
         text != "Common/Sounds";
}

TEST_F(ContentTree, EverySpokenFileIsListedInSpokenTsvWithTheExactInputItWasMadeFrom) {
  const fs::path tree = std::getenv("TAVIMO_CONTENT");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(tree)) {
    if (!entry.is_directory() || !IsSpokenFolder(fs::relative(entry.path(), tree))) continue;
    const std::string where = fs::relative(entry.path(), tree).string();
    std::map<std::string, std::string> listed;  // file name -> synthesiser input
    // A missing spoken.tsv reads as empty text, so the folder's first OGG file is then reported as
    // unlisted.
    std::istringstream lines(ReadAll(entry.path() / "spoken.tsv"));
    for (std::string line; std::getline(lines, line);) {
      const size_t tab = line.find('\t');
      // The line splits at its first tab; a later tab would belong to the synthesiser input.
      ASSERT_NE(tab, std::string::npos) << where << "/spoken.tsv: no tab in \"" << line << "\"";
      ASSERT_TRUE(listed.emplace(line.substr(0, tab), line.substr(tab + 1)).second) << where << ": listed twice: " << line;
    }
    for (const auto& file : fs::directory_iterator(entry.path())) {
      if (file.path().extension() != ".ogg") continue;
      const std::string name = file.path().filename().string();
      const auto line = listed.find(name);
      ASSERT_NE(line, listed.end()) << where << "/" << name << " has no line in spoken.tsv";
      const auto comments = VorbisComments(ReadAll(file.path()));
      // The file carries its input as a SPOKEN comment. The whole text must match, so a changed
      // line in the list shows up until the sound is made again.
      EXPECT_NE(std::find(comments.begin(), comments.end(), "SPOKEN=" + line->second), comments.end())
          << where << "/" << name << " was not made from \"" << line->second << "\"";
      // Each matched entry is struck off, which leaves the listed files that do not exist. It
      // comes last because erasing makes the iterator invalid.
      listed.erase(line);
      ++files;
    }
    // The message is built when the check fails, and then the map has a first entry to name.
    EXPECT_TRUE(listed.empty()) << where << "/spoken.tsv lists " << listed.begin()->first << ", which is not there";
  }
  EXPECT_GT(files, 7 * 200);
}

TEST_F(ContentTree, EveryFileIsReadableByEveryUserAsAnInstalledCopyMustBe) {
  const fs::path tree = std::getenv("TAVIMO_CONTENT");
  const auto readable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
  const auto open = readable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  for (const auto& entry : fs::recursive_directory_iterator(tree)) {
    const auto mode = entry.status().permissions();
    if (entry.is_directory()) {
      // The mode must be equal, not merely sufficient: a folder that is also writable by its group
      // fails too.
      ASSERT_EQ(mode, open) << entry.path() << " is not a folder every user can open (0755)";
    } else {
      ASSERT_EQ(mode, readable) << entry.path() << " is not a file every user can read (0644)";
    }
  }
}

}  // namespace
