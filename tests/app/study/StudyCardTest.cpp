/*
 * Checks which part of its picture a study card shows, and how it loads, unloads and plays its
 * sounds. The framing cases feed plain numbers to CardFraming and compare the resulting window.
 * The card tests run a StudyCard in a StudyWorld, where pictures and sounds are small text files
 * and time moves by frames. Cards made there sit under one row and share its AudioSource, so
 * several tests check that one card's sequence leaves another's sound alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StudyWorld.h"
#include "app/content/StudyCardInfo.h"
#include "app/scenes/StudyCardTemplate.h"
#include "app/study/CardFraming.h"
#include "app/study/StudyCard.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/TextureWidget.h"

using namespace engine;
using app::CardFraming;
using app::StudyCard;
using app::StudyCardInfo;
using study_test::StudyWorld;

namespace {

// ---- framing ----

struct FramingCase {
  const char* what;
  float textureAspect, screenAspect;
  // In imageCenter, x and y run from -100 to 100 across the picture, and a z above 0 is the widest
  // aspect the crop goes to: on a 2:1 frame z 1.6 shows 1.5 / 1.6 = 0.9375 of the height instead
  // of 1.5 / 2 = 0.75.
  Vector3 imageCenter, scaleFactor;
  // The window in fractions of the picture, y upwards; past 0..1 it leaves room around the
  // picture. For scaleFactor.z 0.77 the height is 1 / 0.77 = 1.298701, the width 1.298701 * (16 /
  // 9) / 1.5 = 1.539202 and x (1 - 1.539202) / 2 = -0.269601; y is the centred -0.149351 less 0.08
  // * 1.539202.
  Rect uv;
};

class CardFramingTest : public ::testing::TestWithParam<FramingCase> {};

// In the upright cases 1 / 1.6 = 0.625 of the picture's width makes a square, and a 0.625 frame is
// 1.6 such squares high, so y is -(1.6 - 1) / 2 = -0.3. A centre x of 20 adds 20 / 200 = 0.1 to
// the window's x, from 0.1875 to 0.2875; the picture's edge would stop it at 1 - 0.625 = 0.375.
TEST_P(CardFramingTest, GivesTheWindowOfThePictureThatFillsTheScreen) {
  const FramingCase& c = GetParam();
  CardFraming framing;
  framing.textureAspect = c.textureAspect;
  framing.screenAspect = c.screenAspect;
  framing.imageCenter = c.imageCenter;
  framing.scaleFactor = c.scaleFactor;
  const Rect uv = framing.Uv();
  EXPECT_NEAR(uv.x, c.uv.x, 1e-4) << c.what;
  EXPECT_NEAR(uv.y, c.uv.y, 1e-4) << c.what;
  EXPECT_NEAR(uv.width, c.uv.width, 1e-4) << c.what;
  EXPECT_NEAR(uv.height, c.uv.height, 1e-4) << c.what;
}

// The expected windows are written out as numbers: a 3:2 picture on a 16:9 frame shows 84.375 % of
// its height (1.5 / 1.7778), on 4:3 88.9 % of its width.
INSTANTIATE_TEST_SUITE_P(
    Windows, CardFramingTest,
    ::testing::Values(
        FramingCase{"a 3:2 picture on 16:9 shows its full width and 84 % of its height, centred", 1.5f, 16.0f / 9.0f,
                    {}, {}, {0, 0.078125f, 1, 0.84375f}},
        FramingCase{"the point of interest moves the crop up as far as the picture allows", 1.5f, 16.0f / 9.0f,
                    {0, 100, 0}, {}, {0, 0.15625f, 1, 0.84375f}},
        FramingCase{"a frame narrower than the picture crops the sides", 1.5f, 4.0f / 3.0f, {}, {},
                    {0.055556f, 0, 0.888889f, 1}},
        FramingCase{"imageCenter.z 1.6 on 2:1 stops cropping at aspect 1.6", 1.5f, 2.0f, {0, 0, 1.6f}, {},
                    {0, 0.03125f, 1, 0.9375f}},
        // A screen held upright would cut the animal's muzzle and tail: the picture is cropped to
        // no narrower than a square, across the frame's width, with room above and below it.
        FramingCase{"a frame held upright shows a square of a 16:10 picture, centred", 1.6f, 0.625f, {}, {},
                    {0.1875f, -0.3f, 0.625f, 1.6f}},
        FramingCase{"the square moves sideways to the point of interest as far as the picture allows", 1.6f,
                    0.625f, {20, 50, 0}, {}, {0.2875f, -0.3f, 0.625f, 1.6f}},
        FramingCase{"scaleFactor.z -1 fits the whole width", 1.5f, 16.0f / 9.0f, {}, {0, 0, -1},
                    {0, 0.078125f, 1, 0.84375f}},
        FramingCase{"scaleFactor.z 0.77 with y 0.08 shows 77 % of the height, moved up by 0.08 W", 1.5f, 16.0f / 9.0f,
                    {}, {0, 0.08f, 0.77f}, {-0.269601f, -0.272487f, 1.539202f, 1.298701f}}));

TEST(CardFraming, AtAspect16TheCroppedPictureIsStretchedBy125PercentOnA2To1Screen) {
  CardFraming framing;
  framing.textureAspect = 1.5f;
  framing.screenAspect = 2.0f;
  framing.imageCenter = {0, 0, 1.6f};
  const Rect uv = framing.Uv();
  // The aspect of the part shown is 1.5 * 1 / 0.9375 = 1.6, and filling a 2:1 frame with it
  // stretches it by 2 / 1.6 = 1.25.
  const float shownAspect = framing.textureAspect * uv.width / uv.height;
  EXPECT_NEAR(shownAspect, 1.6f, 1e-4);
  EXPECT_NEAR(framing.screenAspect / shownAspect, 1.25f, 1e-4);
}

// ---- one card in a world ----

class StudyCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Names last 0.5 s and animal sounds 0.6 s; the waits in the tests are worked out from the
    // name's length.
    world.WriteCardMedia("Farm", {"dog", "cat"}, 0.5f, 0.6f);
    // The picture files are 1024 x 1024, so the aspect of 1.5 comes from this table alone.
    world.WriteAsset("jpg_aspects.txt", "Farm/Images/dog = 1.5\nFarm/Images/cat = 1.5\n");
    Engine::BuildScope scope(world.GetEngine());
    SceneObject* listener = world.GetEngine().CreateObject("Listener");
    listener->AddComponent<AudioListener>();
    row = world.GetEngine().CreateObject("Row");
    source = row->AddComponent<AudioSource>();
  }

  // Returns a card that isn't loaded yet, so a test can still change its record before Load. It is
  // instantiated under row so that it plays through the source there, which the cards of a test
  // share.
  StudyCard* MakeCard(const std::string& key, std::string resourcePath = "Farm") {
    SceneObject* object = cardTemplate.Instantiate(row);
    object->SetName(key);
    auto* card = object->GetComponent<StudyCard>();
    card->info = std::make_shared<StudyCardInfo>("", key);
    card->resourcePath = std::move(resourcePath);
    card->ApplyFullScreen();
    return card;
  }
  std::vector<std::string> Played() const { return world.Played(); }
  // Runs until the card's play sequence has ended (at most `secs`).
  void PlayOut(StudyCard* card, double secs = 5) {
    // 5 s is 300 steps of 1/60 s; the limit keeps a sequence that never ends from hanging the run.
    for (int i = 0; i < secs * 60 && card->IsPlaying(); ++i) world.Step();
  }

  StudyWorld world;
  const ObjectTemplate cardTemplate = app::MakeStudyCardTemplate({}, {}, 0);
  SceneObject* row = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(StudyCardTest, ASquareTextureIsFramedWithTheAspectOfTheTable) {
  StudyCard* card = MakeCard("dog");
  LogCapture log;
  ASSERT_TRUE(card->Load());
  EXPECT_TRUE(log.HasLine("Loading Card: dog resNameImage=dog"));
  EXPECT_TRUE(log.Contains("OK, loadTime="));
  EXPECT_EQ(card->imgPath, "Farm/Images/dog");  // the language folder has no picture
  const Rect uv = card->image->UvRect();
  // The texture's own aspect of 1 would give 1 / (16 / 9) = 0.5625 here.
  EXPECT_NEAR(uv.height, 0.84375, 1e-4);  // 1.5 / (16 / 9)
  EXPECT_NEAR(uv.width, 1, 1e-4);
  EXPECT_EQ(card->image->Owner().GetTransform().LocalScale(), Vector3(1280, 720, 1));  // the screen, no UI root
}

TEST_F(StudyCardTest, UnloadingLetsThePictureAndTheSoundsGo) {
  StudyCard* card = MakeCard("dog");
  // Counts live textures, so a reference still held after UnLoad would show.
  const int before = Texture::AliveCount();
  ASSERT_TRUE(card->Load());
  EXPECT_EQ(Texture::AliveCount(), before + 1);
  card->UnLoad();
  EXPECT_FALSE(card->isLoaded);
  EXPECT_EQ(Texture::AliveCount(), before);
  EXPECT_FALSE(card->nameSound);
  EXPECT_FALSE(card->image->GetTexture());
  ASSERT_TRUE(card->Load());  // and loads again
}

TEST_F(StudyCardTest, AMissingPictureLeavesTheCardEmptyAndSaysSo) {
  StudyCard* card = MakeCard("ghost");
  LogCapture log;
  EXPECT_FALSE(card->Load());
  EXPECT_TRUE(log.HasLine("nameSound == null, respath=Farm/EN/Names/ghost"));
  EXPECT_TRUE(log.HasLine("ERROR LOADING: ghost"));
  EXPECT_FALSE(card->image->GetTexture());
  EXPECT_FALSE(card->Load());  // not tried again until the card is unloaded
  EXPECT_EQ(log.Count("ERROR LOADING: ghost"), 1);
  card->UnLoad();
  EXPECT_FALSE(card->Load());
  EXPECT_EQ(log.Count("ERROR LOADING: ghost"), 2);
  // There is no clip to wait for, yet the sequence has to run through to its STOP line.
  card->PlayNameSound(true, true);  // plays silently, without a crash
  PlayOut(card);
  EXPECT_TRUE(log.HasLine("<< _PlayNameSoundAndAnimation STOP"));
}

struct TextResourceCase {
  const char* what;
  const char* json;
  Vector3 imageCenter, scaleFactor;
  const char* author;
};

// StudyCardTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class StudyCardTextResourceTest : public StudyCardTest, public ::testing::WithParamInterface<TextResourceCase> {};

TEST_P(StudyCardTextResourceTest, ItsMembersOverrideTheCardRecord) {
  const TextResourceCase& c = GetParam();
  world.WriteAsset("Farm/Images/dog.json", c.json);
  StudyCard* card = MakeCard("dog");
  // These values differ from the ones in the texts, so kept, replaced and reset members can be
  // told apart: a text with only x 3 and y 4 turns z from 1.6 to 0 and the author from "before" to
  // empty.
  card->info->imageCenter = {5, 6, 1.6f};
  card->info->scaleFactor = {0, 0.05f, 0.9f};
  card->info->imageCopyright.author = "before";
  ASSERT_TRUE(card->Load());
  EXPECT_EQ(card->info->imageCenter, c.imageCenter) << c.what;
  EXPECT_EQ(card->scaleFactor, c.scaleFactor) << c.what;
  EXPECT_EQ(card->info->imageCopyright.author, c.author) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Members, StudyCardTextResourceTest,
    ::testing::Values(
        TextResourceCase{"all members, in the lenient form", "{imageCopyright: {author: \"Ann\", license: \"CC BY 4.0\",},"
                         " imageCenter: {x: 1, y: -2, z: 0}, scaleFactor: {x: 0, y: 0.08, z: 0.77},}",
                         {1, -2, 0}, {0, 0.08f, 0.77f}, "Ann"},
        TextResourceCase{"without scaleFactor the table's factor is reset", "{\"imageCenter\": {\"x\": 3, \"y\": 4}}",
                         {3, 4, 0}, {0, 0, 0}, ""},
        TextResourceCase{"text that is not JSON changes nothing", "imageCenter = 3", {5, 6, 1.6f}, {0, 0.05f, 0.9f},
                         "before"}));

TEST_F(StudyCardTest, PlayingSpeaksTheNameThenAfterAPauseTheAnimalSound) {
  StudyCard* card = MakeCard("dog");
  ASSERT_TRUE(card->Load());
  LogCapture log;
  card->PlayNameSound(true, true);
  EXPECT_TRUE(log.HasLine(">> _PlayNameSoundAndAnimation NEW"));
  EXPECT_TRUE(card->IsPlaying());
  EXPECT_EQ(StudyCard::currentPlayingCardName(), "dog");
  world.Step();
  EXPECT_EQ(Played(), std::vector<std::string>{"Farm/EN/Names/dog"});
  // The step above and these 45 frames come to about 0.77 s, just short of the animal sound at 0.5
  // + 0.3 = 0.8 s.
  world.Advance(0.5 + 0.3 - 0.05);  // the name, most of the pause
  EXPECT_EQ(Played().size(), 1u);
  PlayOut(card);
  EXPECT_EQ(Played(), (std::vector<std::string>{"Farm/EN/Names/dog", "Farm/Sounds/dog"}));
  EXPECT_TRUE(log.HasLine("<< _PlayNameSoundAndAnimation STOP"));
  EXPECT_FALSE(card->IsPlaying());
  EXPECT_FLOAT_EQ(card->GetTransform().LocalScale().x, 1);  // back at rest
}

TEST_F(StudyCardTest, ACardTappedBeforeTheFirstCardsAnimalSoundCutsItOff) {
  StudyCard* dog = MakeCard("dog");
  StudyCard* cat = MakeCard("cat");
  ASSERT_TRUE(dog->Load() && cat->Load());
  dog->PlayNameSound(true, true);
  world.Advance(0.2);
  // Dog is 0.2 s into its 0.5 s name here. Both sequences are then played out, so that a late
  // Farm/Sounds/dog would show up in the list.
  cat->PlayNameSound(true, true);
  PlayOut(dog);
  PlayOut(cat);
  EXPECT_EQ(Played(), (std::vector<std::string>{"Farm/EN/Names/dog", "Farm/EN/Names/cat", "Farm/Sounds/cat"}));
}

TEST_F(StudyCardTest, StoppingTheAnimalSoundInThePauseSkipsIt) {
  StudyCard* card = MakeCard("dog");
  ASSERT_TRUE(card->Load());
  card->PlayNameSound(true, false);
  // At 0.6 s the name is over and the pause lasts until 0.8 s, so no animal sound is playing yet;
  // the stop has to cancel the one still to come.
  world.Advance(0.5 + 0.1);
  card->StopPlayAnimalSound();
  PlayOut(card);
  EXPECT_EQ(Played(), std::vector<std::string>{"Farm/EN/Names/dog"});
}

// The selector stops the last card's animal sound as it plays the next card; the last card's
// sequence must not cut the next card's name on the shared source.
TEST_F(StudyCardTest, StoppingACardInItsPauseLeavesTheNextCardsNameAlone) {
  StudyCard* dog = MakeCard("dog");
  StudyCard* cat = MakeCard("cat");
  ASSERT_TRUE(dog->Load() && cat->Load());
  dog->PlayNameSound(true, false);
  world.Advance(0.5 + 0.1);
  dog->StopPlayAnimalSound();
  cat->PlayNameSound(false, false);
  // Counted from dog's start, its pause ends at 0.8 s and cat's name runs from 0.6 s to 1.1 s; the
  // checks fall at 1.0 s, between the two ends.
  world.Advance(0.4);  // dog's pause is over; cat's name (0.5 s) still sounds
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->clip, cat->nameSound);
  PlayOut(cat);
  PlayOut(dog);
  EXPECT_EQ(Played(), (std::vector<std::string>{"Farm/EN/Names/dog", "Farm/EN/Names/cat"}));
}

TEST_F(StudyCardTest, StoppingTheAnimalSoundWhileItPlaysStopsItAtTheNextFrame) {
  StudyCard* card = MakeCard("dog");
  ASSERT_TRUE(card->Load());
  card->PlayNameSound(true, false);
  while (Played().size() < 2) world.Step();
  ASSERT_TRUE(source->IsPlaying());
  // The stop needs frames to take effect: after the first the source is silent, and by the second
  // the sequence has ended.
  card->StopPlayAnimalSound();
  world.Step();
  EXPECT_FALSE(source->IsPlaying());
  world.Step();
  EXPECT_FALSE(card->IsPlaying());
}

TEST_F(StudyCardTest, TheErrorSignShowsAndHides) {
  StudyCard* card = MakeCard("dog");
  EXPECT_FALSE(card->IsCardAlreadyMarkedAsError());
  card->DisplayErrorSign(true);
  EXPECT_TRUE(card->IsCardAlreadyMarkedAsError());
  ASSERT_TRUE(card->Load());  // a load hides it
  EXPECT_FALSE(card->IsCardAlreadyMarkedAsError());
}

}  // namespace
