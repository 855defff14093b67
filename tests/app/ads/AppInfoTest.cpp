/*
 * Pins down the product catalogue: its records and edition links, store addresses, cross-promotion
 * lists, installed checks and the loading of products.json. The current product is process-wide
 * and decides the lists and links, so tests switch it with SetCurrentProductForTests. Installed
 * checks go from AppInfo to the fake, which counts questions and can be made to fail. The expected
 * texts are exact, so a change to the product data or to a log line shows up here.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ads/FakeInstalledApps.h"
#include "app/ads/AppInfo.h"
#include "app/localization/MyLang.h"
#include "app/settings/DaysFromInstall.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "app/settings/CoreWorld.h"

using app::AppInfo;
using ID = app::AppInfo::ID;
using core_test::CoreWorld;
using core_test::FakeInstalledApps;

namespace {

// The fake goes in before a test asks anything, so no answer comes from the real platform.
class Catalogue : public ::testing::Test {
 protected:
  Catalogue() {
    fake = std::make_shared<FakeInstalledApps>();
    AppInfo::SetInstalledApps(fake);
  }
  std::string Bundle(ID id) { return AppInfo::Get(id)->bundleId(); }

  CoreWorld core;
  std::shared_ptr<FakeInstalledApps> fake;
};

TEST_F(Catalogue, EveryRecordHasItsIdEditionAndFullEditionLink) {
  // Pairs of a free edition's id and the id of its full edition. They are numbers, so reordering
  // the ID enum breaks this table and the one below.
  const std::pair<int, int> links[] = {{0, 1}, {3, 2}, {5, 4}, {7, 8}, {10, 11}, {12, 13}, {15, 16}};
  // Stops one short of ID_COUNT to leave out NOT_DEFINED, which has no record.
  for (int i = 0; i < AppInfo::ID_COUNT - 1; ++i) {
    const AppInfo* record = AppInfo::Get(static_cast<ID>(i));
    ASSERT_NE(record, nullptr) << i;
    EXPECT_EQ(record->id, static_cast<ID>(i));
    // A time far in the past, so the first installed check is already older than the 30 s limit
    // and really asks the platform.
    EXPECT_EQ(record->lastAppCheckTime, -9999);
    // -1 stands for no link. For i = 3 the pair {3, 2} gives 2; for i = 2 no pair starts with it,
    // so -1 stays.
    int expected = -1;
    for (const auto& [free, full] : links)
      if (free == i) expected = full;
    EXPECT_EQ(record->fullVersionAppInfo ? static_cast<int>(record->fullVersionAppInfo->id) : -1, expected) << i;
  }
  EXPECT_EQ(AppInfo::Get(ID::NOT_DEFINED), nullptr);
  // Id 6 is a full edition that no free record links to, so this list cannot be derived from the
  // links above.
  const int fullEditions[] = {1, 2, 4, 6, 8, 11, 13, 16};
  for (int i = 0; i < AppInfo::ID_COUNT - 1; ++i)
    EXPECT_EQ(AppInfo::IsFullVersion(static_cast<ID>(i)), std::find(std::begin(fullEditions), std::end(fullEditions), i) !=
                                                               std::end(fullEditions))
        << i;
  EXPECT_EQ(AppInfo::Id(), ID::TavimoFree);
  EXPECT_FALSE(AppInfo::IsFullVersion());
  EXPECT_FALSE(AppInfo::IsGooglePlayPassBuild());
}

TEST_F(Catalogue, NameWordsComeFromThePackageNameExceptTheFullTavimo) {
  // The exception: the word has a hyphen, while the package name below is written without one.
  EXPECT_EQ(AppInfo::Get(ID::TavimoEx)->appNameExt(), "Tavimo-Full");
  EXPECT_EQ(Bundle(ID::TavimoEx), "com.quandrel.TavimoFull");
  const std::pair<ID, const char*> words[] = {{ID::TavimoFree, "Tavimo"}, {ID::Brennic, "Brennic"},
                                              {ID::TavimoExBetaTest, "TavimoBeta"}, {ID::MurethFree, "Mureth"},
                                              {ID::FandrowFull, "FandrowFull"}, {ID::Wembrick, "Wembrick"}};
  for (const auto& [id, word] : words) {
    EXPECT_EQ(AppInfo::Get(id)->appNameExt(), word);
    EXPECT_EQ(Bundle(id), std::string("com.quandrel.") + word);
  }
  EXPECT_EQ(AppInfo::AppNameExt(), "Tavimo");
  EXPECT_EQ(AppInfo::Get(ID::TavimoEx)->getLocalizedAppName(), "Tavimo Full");
  EXPECT_EQ(AppInfo::LongAppNameStr(), "Android-Tavimo-EN");
  EXPECT_EQ(AppInfo::Get(ID::Kirrun)->websiteLink, "https://quandrel.example/?app=kr");
}

TEST_F(Catalogue, TheStoreLinksOfThisBuildAreExact) {
  // The keyword when none is given: the install age, here 0 days. The codes %3D and %26 are an
  // encoded = and &, which keep the utm parts inside the one referrer parameter.
  const std::string day = "%26utm_term%3Dday_0";
  EXPECT_EQ(AppInfo::Get(ID::Kirrun)->appDownloadURL(),
            "market://details?id=com.quandrel.Kirrun&referrer=utm_source%3Dquandrel-app%26utm_medium%3DTavimo"
            "%26utm_campaign%3DTavimo" + day);
  // A given content adds utm_content, and a given keyword takes the place of the day_0 default.
  EXPECT_EQ(AppInfo::Get(ID::Solvey)->GetAppDownloadURL("tile", "kw"),
            "market://details?id=com.quandrel.Solvey&referrer=utm_source%3Dquandrel-app%26utm_medium%3DTavimo"
            "%26utm_campaign%3DTavimo%26utm_content%3Dtile%26utm_term%3Dkw");
  EXPECT_EQ(AppInfo::AppRateURL(), "market://details?id=com.quandrel.Tavimo");
  // The running product is the free edition, so the purchase link leads to its full edition's
  // package.
  EXPECT_EQ(AppInfo::AppPurchaseURL(),
            "market://details?id=com.quandrel.TavimoFull&referrer=utm_source%3Dquandrel-app%26utm_medium%3DTavimo"
            "%26utm_campaign%3DTavimo" + day);
  // With true the result is the web address, and the content and keyword are left out.
  EXPECT_EQ(AppInfo::GetAndroidMarketLink("com.quandrel.Kirrun", true, "x", "y"),
            "https://store.example.com/store/apps/details?id=com.quandrel.Kirrun");
  EXPECT_EQ(AppInfo::AllAppsUrl(), "https://store.example.com/store/apps/developer?id=QUANDREL");
  EXPECT_EQ(AppInfo::GetHowToBuyInRussiaURL(), "https://quandrel.example/?act=buy-ru&app=Tavimo");
  EXPECT_EQ(core.GetEngine().GetDeviceSettings().storeWebDetailsUrl, "https://store.example.com/store/apps/details?id=");
}

TEST_F(Catalogue, TheKeywordOfALinkIsTheInstallAgeBucket) {
  core.SetDate(2024, 3, 10);
  // Asking on this date fixes the install day. From March 10 to April 20 is 21 + 20 = 41 days,
  // which falls in the bucket 30-60.
  app::DaysFromInstall::GetDays("InstallDay");
  core.SetDate(2024, 4, 20);
  EXPECT_TRUE(AppInfo::Get(ID::Yoskel)->appDownloadURL().ends_with("%26utm_term%3Dday_30-60"));
}

TEST_F(Catalogue, TheCrossPromotionListOfThisBuildHas21IdsAndNeverItself) {
  const std::vector<ID> expected = {ID::TavimoEx,  ID::Brennic,   ID::Dellora,     ID::Kirrun,     ID::Solvey,
                                    ID::Fandrow,   ID::FandrowFull, ID::Gorlem,    ID::GorlemFull, ID::Jubrin,
                                    ID::JubrinFull, ID::Lorvick,  ID::Pobrant,     ID::Rendiv,     ID::Sarnow,
                                    ID::Ulvast,    ID::Nimsel,    ID::Wembrick,    ID::Yoskel,     ID::MurethFree,
                                    ID::MurethFull};
  // Comparing whole vectors checks the order as well as the members.
  EXPECT_EQ(AppInfo::CrossPromoIdsList(), expected);
  // The running product passes the check although the list leaves it out.
  EXPECT_TRUE(AppInfo::CheckCrossPromoAppId(ID::TavimoFree));
  engine::LogCapture log;
  EXPECT_FALSE(AppInfo::CheckCrossPromoAppId(ID::Hestary));
  EXPECT_TRUE(log.HasLine("CheckCrossPromoAppId(Hestary) == false"));
}

TEST_F(Catalogue, OtherProductsBuildTheirGroupsListAndAnUnconfiguredOneNone) {
  struct Case {
    ID product;
    size_t size;
    ID first;
  };
  for (const Case& c : {Case{ID::TavimoEx, 2, ID::Brennic}, Case{ID::MurethFree, 14, ID::Fandrow},
                        Case{ID::Gorlem, 17, ID::Fandrow}, Case{ID::Lorvick, 21, ID::Fandrow}}) {
    // Switching the product has to give a new list; one kept from the previous product would fail
    // the size check.
    AppInfo::SetCurrentProductForTests(c.product);
    const auto& list = AppInfo::CrossPromoIdsList();
    EXPECT_EQ(list.size(), c.size) << AppInfo::IdName(c.product);
    EXPECT_EQ(list.front(), c.first);
    EXPECT_EQ(std::count(list.begin(), list.end(), c.product), 0);
  }
  AppInfo::SetCurrentProductForTests(ID::TavimoEx);
  EXPECT_TRUE(AppInfo::IsGooglePlayPassBuild());
  // Capturing starts before the switch, so the line is caught whether the list is built at the
  // switch or at the first request.
  engine::LogCapture log;
  AppInfo::SetCurrentProductForTests(ID::Hestary);
  EXPECT_TRUE(AppInfo::CrossPromoIdsList().empty());
  EXPECT_TRUE(log.HasLine("CreateCrossPromoIdsList(), AppId Hestarynot configured"));
}

// Only the full edition is on the device. The free record finds it through fullVersionAppInfo, and
// starting the free product launches the full edition's package.
TEST_F(Catalogue, AFreeProductCountsAsInstalledWhenItsFullEditionIsAndStartsIt) {
  fake->installed = {Bundle(ID::TavimoEx)};
  AppInfo* free = AppInfo::Get(ID::TavimoFree);
  engine::LogCapture log;
  EXPECT_TRUE(free->isAppInstalled());
  EXPECT_TRUE(AppInfo::IsAppInstalled(ID::TavimoFree));
  EXPECT_TRUE(log.HasLine("App Installed! ->com.quandrel.TavimoFull"));
  EXPECT_TRUE(free->StartAppIfInstalled());
  EXPECT_EQ(fake->launched, (std::vector<std::string>{"com.quandrel.TavimoFull"}));
  EXPECT_TRUE(log.HasLine("StartAppIfInstalled( com.quandrel.TavimoFull )"));
  EXPECT_TRUE(log.HasLine("App Installed, starting!"));
  EXPECT_TRUE(log.HasLine("OK!"));
  EXPECT_FALSE(AppInfo::IsAppInstalled(ID::Yoskel));
  EXPECT_FALSE(AppInfo::IsAppInstalled(ID::NOT_DEFINED));
}

TEST_F(Catalogue, TheInstalledStateIsAskedAtMostOncePer30SecondsOfRealTime) {
  // 0.5 has an exact binary form, so 60 steps add up to 30.0 with no rounding error.
  core.world->Clock()._step = 0.5;  // exact steps: the boundary is hit exactly
  AppInfo* kirrun = AppInfo::Get(ID::Kirrun);
  EXPECT_FALSE(kirrun->isAppInstalled());
  EXPECT_EQ(fake->queries, 2);  // the product and its full edition
  fake->installed = {Bundle(ID::Kirrun)};
  core.world->Advance(30.0);
  EXPECT_FALSE(kirrun->isAppInstalled());  // exactly 30 s: still the cached answer
  EXPECT_EQ(fake->queries, 2);
  // Now 30.5 s have passed, so the platform is asked again. The product itself is found, which
  // makes the question about its full edition unnecessary: 2 + 1 = 3.
  core.world->Step();
  EXPECT_TRUE(kirrun->isAppInstalled());
  EXPECT_EQ(fake->queries, 3);
}

TEST_F(Catalogue, APlatformFailureAnswersNotInstalledAndLaunchingReportsIt) {
  // The fake now throws from IsInstalled. AppInfo has to catch that, log it and answer false, so
  // callers never see the exception.
  fake->failing = true;
  engine::LogCapture log;
  EXPECT_FALSE(AppInfo::Get(ID::Solvey)->isAppInstalled());
  EXPECT_TRUE(log.HasLine("Error: package manager unavailable"));
  EXPECT_FALSE(AppInfo::IsAppInstalledForced(*AppInfo::Get(ID::Solvey)));
  EXPECT_FALSE(AppInfo::StartAppIfInstalled(*AppInfo::Get(ID::Solvey)));
  EXPECT_TRUE(log.HasLine("App NOT Installed ->com.quandrel.Solvey  Error: package manager unavailable"));
  // No time passes between these calls, yet the reported reason changes, so starting a product
  // does not rely on the answer kept for 30 s.
  fake->failing = false;
  EXPECT_FALSE(AppInfo::StartAppIfInstalled(*AppInfo::Get(ID::Solvey)));
  EXPECT_TRUE(log.HasLine("App NOT Installed ->com.quandrel.Solvey  launchIntent == null"));
  fake->installed = {Bundle(ID::Solvey)};
  // Installed but not startable: the reason given by Launch must reach the log line.
  fake->launchFault = "no Exec line";
  EXPECT_FALSE(AppInfo::StartAppIfInstalled(*AppInfo::Get(ID::Solvey)));
  EXPECT_TRUE(log.HasLine("App NOT Installed ->com.quandrel.Solvey  Error: no Exec line"));
}

TEST(ProductConfiguration, AMalformedFileIsRefusedWithOneLineNamingTheFileAndTheFault) {
  CoreWorld core;
  const std::string good = core_test::ReadFile(core_test::RepoRoot() / "assets/products.json");
  // Changes the first match in the valid file, so a case has a single fault. The searched text
  // must occur there: otherwise find returns npos and replace throws std::out_of_range.
  auto replaced = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::pair<std::string, std::string> cases[] = {
      {"{\"products\": ", "products.json: unexpected end at line 1"},
      {"[]", "products.json: the top level must be an object"},
      {replaced("\"TavimoFree\": {", "\"TavimoFrey\": {"), "products.json: unknown product TavimoFrey"},
      {replaced("com.quandrel.Kirrun", "../../etc/x"),
       "products.json: product Kirrun: \"bundleId\" must be a package name of three parts"},
      {replaced("\"appName\": \"Yoskel\",", ""), "products.json: product Yoskel: \"appName\" is missing"},
      {replaced("https://store.example.com", "ftp://x"),
       "products.json: \"makerWebsite\" and \"storeWebAddress\" must be http(s) addresses"},
      {replaced("\"supportEmail\": \"support@quandrel.example\",", ""),
       "products.json: \"supportEmail\" must be a non-empty text"},
  };
  for (const auto& [text, fault] : cases) {
    const auto loaded = AppInfo::LoadConfiguration(text);
    ASSERT_FALSE(loaded) << fault;
    const std::string error = loaded.error().ToString();
    // Only the beginning is compared, so an error may carry further detail as long as it stays on
    // one line.
    EXPECT_TRUE(error.starts_with(fault)) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  // The unchanged text must still load after the refusals, which shows that the faults came from
  // the edits.
  EXPECT_TRUE(AppInfo::LoadConfiguration(good));
  EXPECT_EQ(AppInfo::SupportEmail(), "support@quandrel.example");
}

TEST(ProductConfiguration, WithoutAConfigurationTheCatalogueLogsItAndStillAnswers) {
  core_test::CoreWorldOptions options;
  options.repoProducts = false;
  CoreWorld core(options);
  // Created after the world, so the expected line has to come from using the catalogue, not from
  // setting up the world.
  engine::LogCapture log;
  EXPECT_EQ(AppInfo::CurrentAppInfo().id, ID::TavimoFree);
  EXPECT_TRUE(log.HasLine("AppInfo: products: not found in the resource tree"));
  // The same 21 entries as with a configuration: the list does not depend on products.json.
  EXPECT_EQ(AppInfo::CrossPromoIdsList().size(), 21u);
}

}  // namespace
