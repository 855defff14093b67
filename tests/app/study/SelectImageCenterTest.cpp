/*
 * Drives the authoring study screen through typed keys and pointer clicks and checks where a
 * chosen picture centre ends up: in the card's record, the tool's text fields, the log and the
 * JSON file. A fixture test calls Open to build the scene and settle the card, then sends input
 * with Type and Click, which step frames so that the tool reacts. The last test needs no scene and
 * calls ImageCenterFile directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "StudyWorld.h"
#include "app/content/StudyCardInfo.h"
#include "app/scenes/StudyScene.h"
#include "app/settings/Params.h"
#include "app/study/CardSelector.h"
#include "app/study/ImageCenterFile.h"
#include "app/study/SelectImageCenter.h"
#include "app/study/StudyCard.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "toolkit/TextureWidget.h"

using app::SelectImageCenter;
using engine::Vector3;
using study_test::StudyWorld;

namespace {

constexpr engine::Rect WHOLE{0, 0, 1, 1};

// The study screen of `tavimo --author` on a 1280 x 720 screen (1920 x 1080 UI units), settled on
// its first card.
class SelectImageCenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.WriteCardNames({{"dog", "A dog"}, {"cat", "A cat"}, {"animals_home", "Home animals"}});
    world.WriteCardMedia("AnimalsHome", {"dog", "cat"});
    // Set before Open, because the scene is built for the card set named here.
    app::Params::Put("CardSet", "AnimalsHome");
  }
  // Fills tool and card, so a test calls it before using either; a second call in the same test
  // loads the scene anew and replaces both. The wait is capped at 600 frames, 10 s at 60 frames a
  // second, so a card that never falls silent can't hang the run.
  void Open() {
    world.GetEngine().RegisterScene(1, "Study", [this](engine::Scene& scene) {
      app::BuildAuthoringStudyScene(scene, centersFile);
    });
    world.GetEngine().LoadSceneNow(1);
    world.Step(30);
    tool = world.GetEngine().FindObjectOfType<SelectImageCenter>();
    ASSERT_NE(tool, nullptr);
    card = tool->cardSelector->selectedCard.Get();
    ASSERT_TRUE(card && card->isLoaded);
    // At rest: the card has spoken and its attention zoom is over.
    for (int i = 0; i < 600 && (card->IsPlaying() || tool->cardSelector->lastPlayedCard != card); ++i) world.Step();
  }
  void Type(std::string_view text) {
    world.GetEngine().GetInput().Text(text);
    world.Step();
  }
  // A click at (x, y) pixels from the top left.
  void Click(float x, float y) {
    engine::Input& input = world.GetEngine().GetInput();
    // Input counts y upwards from the bottom edge: 180 pixels from the top of the 720-pixel screen
    // is passed as 540.
    const engine::Vector2 at{x, 720 - y};
    input.PointerDown(0, at);
    world.Step();
    input.PointerUp(0, at);
    world.Step(2);
  }
  std::string FileText() const {
    std::ifstream in(centersFile);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  StudyWorld world;
  testing_support::TempDir dir;
  // Built from dir, so it must stay declared after it: members are initialised in declaration
  // order.
  std::filesystem::path centersFile = dir.Path() / "image-centers.json";
  SelectImageCenter* tool = nullptr;
  app::StudyCard* card = nullptr;
};

TEST_F(SelectImageCenterTest, AClickSetsTheCentreWhichTheCardAndTheFileKeep) {
  // Another picture's entry is there first, to show that saving a new centre keeps it.
  app::ImageCenterFile(centersFile).Save("Birds/Images/owl", {10, 20, 0});
  Open();
  Type("c");
  ASSERT_TRUE(tool->selecting);
  EXPECT_EQ(card->image->UvRect(), WHOLE) << "the whole picture while the centre is chosen";

  engine::LogCapture log;
  Click(320, 180);  // a quarter in from the left, a quarter down from the top
  // The centre runs from -100 to 100 on each axis, with 0 in the middle and y upwards: x is 0.25 *
  // 200 - 100 = -50, y is 100 - 0.25 * 200 = 50.
  EXPECT_EQ(card->info->imageCenter, Vector3(-50, 50, 0));
  EXPECT_EQ(tool->imageCenterStr, ".c(-50.000f, 50.000f, 0.00f)");
  EXPECT_EQ(tool->jsonImageCenterStr, "imageCenter: {x:-50.000, y:50.000, z:0.000},");
  EXPECT_TRUE(log.HasLine("imageCenter = (-50, 50, 0) str=.c(-50.000f, 50.000f, 0.00f)"));
  EXPECT_EQ(FileText(),
            "{\n"
            "  \"AnimalsHome/Images/dog\": {\"x\": -50.000, \"y\": 50.000, \"z\": 0.00},\n"
            "  \"Birds/Images/owl\": {\"x\": 10.000, \"y\": 20.000, \"z\": 0.00}\n"
            "}\n");
  // A quarter of 1920 units is 480, and positions count from the middle at 960: 480 - 960 = -480.
  EXPECT_EQ(tool->sight->GetTransform().LocalPosition().x, -480) << "the cross-hair on the new centre (UI units)";

  Type("c");
  EXPECT_FALSE(tool->selecting);
  EXPECT_FALSE(tool->sight);
  EXPECT_FALSE(card->disableCardPlay);
  EXPECT_EQ(card->image->UvRect(), card->Framing(1)->Uv()) << "framed by the new centre";
  EXPECT_NE(card->image->UvRect(), WHOLE);
}

TEST_F(SelectImageCenterTest, TheJsonTextIsTheTemplateFilledInFromTheSelectedCard) {
  Open();
  app::CopyrightInfo& copyright = card->info->imageCopyright;
  copyright = {};
  copyright.imageName = "Dog \"Rex\"";
  copyright.author = "A. Painter";
  copyright.license = "CC BY 4.0";
  copyright.url = "https://example.org/dog";
  card->info->imageCenter = {12.5f, -3, 1.6f};
  card->info->scaleFactor = {0, 0.08f, 0.77f};
  Type("j");
  EXPECT_FALSE(tool->generateJSON);
  EXPECT_EQ(tool->jsonStr,
            "{\r\n\timageCopyright: {\r\n\t\timageName:\t\"Dog \\\"Rex\\\"\",\r\n\t\tauthor:\t\t\"A. Painter\",\r\n"
            "\t\tlicense:\t\"CC BY 4.0\",\r\n\t\turl:\t\t\"https://example.org/dog\"\r\n\t},\r\n"
            "    imageCenter: {x:12.5, y:-3, z:1.6 },\r\n    scaleFactor: {x:0, y:0.08, z:0.77 },\r\n}");
}

TEST_F(SelectImageCenterTest, TheWidestAspectStaysWithinItsBoundsAndAThreeIsUsedAsTwo) {
  Open();
  Type("c");
  tool->maxAspect = 3;
  world.Step();
  // One frame is enough to turn the 3 into 2 and to carry it to the record, the text and the file,
  // with no click.
  EXPECT_EQ(tool->maxAspect, 2);
  EXPECT_EQ(card->info->imageCenter.z, 2);
  EXPECT_TRUE(tool->imageCenterStr.ends_with(", 2.00f)"));
  EXPECT_NE(FileText().find("\"z\": 2.00}"), std::string::npos);

  Type("-");
  // Each key press moves the aspect by 0.1 and the result is held within 1 to 2: 2 - 0.1 = 1.9,
  // then 1.9 + 0.4 stops at 2, and 2 - 1.5 stops at 1.
  EXPECT_FLOAT_EQ(card->info->imageCenter.z, 1.9f);
  Type("++++");
  EXPECT_EQ(card->info->imageCenter.z, 2);
  Type(std::string(15, '-'));
  EXPECT_EQ(card->info->imageCenter.z, 1);
}

TEST_F(SelectImageCenterTest, AnUnreadableCentresFileIsLeftAsItIs) {
  const std::pair<const char*, const char*> cases[] = {
      {"not a list of centres", "at line 1, column 1"},
      // A number that no float holds: written back, it would read "inf", which is no JSON.
      {"{\"Birds/Images/owl\": {\"x\": 1e300, \"y\": 0}}", "the entry Birds/Images/owl has a number out of range"},
  };
  for (const auto& [text, why] : cases) {
    // Opening the stream empties the file, and the temporary stream closes at the end of the
    // statement, so the whole text is on disk before Open.
    std::ofstream(centersFile) << text;
    Open();
    Type("c");
    engine::LogCapture log;
    Click(640, 360);
    EXPECT_EQ(card->info->imageCenter, Vector3(0, 0, 0)) << "the record still changes for the run";
    EXPECT_EQ(FileText(), text);
    EXPECT_TRUE(log.Contains("ERROR: image centres not saved: " + centersFile.string())) << text;
    EXPECT_TRUE(log.Contains(why)) << log.Lines().back();
  }
}

TEST(ImageCenterFile, ACentreThatIsNotFiniteIsRefusedAndTheFileKeptAsItIs) {
  testing_support::TempDir dir;
  const app::ImageCenterFile file(dir.Path() / "image-centers.json");
  ASSERT_TRUE(file.Save("Birds/Images/owl", {10, 20, 0}));
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  // Puts a non-finite value in x, y and z in turn, so a check that left one of them out would
  // show.
  for (const Vector3& centre : {Vector3(inf, 0, 0), Vector3(0, -inf, 0), Vector3(0, 0, nan)}) {
    engine::LogCapture log;
    EXPECT_FALSE(file.Save("Birds/Images/owl", centre));
    EXPECT_TRUE(log.Contains("ERROR: image centres not saved")) << centre.x << " " << centre.y << " " << centre.z;
  }
  EXPECT_EQ(file.Read()->at("Birds/Images/owl"), Vector3(10, 20, 0));
}

}  // namespace
