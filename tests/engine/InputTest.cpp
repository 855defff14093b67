/*
 * Feeds raw pointer, key and text events into the input object and checks what each frame shows of
 * them. Events wait until BeginFrame, which turns them into the state the queries read, so the
 * tests always call it between feeding and checking. Claims and held keys last over several
 * frames; presses and typed text last for one.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"

using engine::Input;
using engine::KeyCode;
using engine::Touch;
using Phase = Touch::Phase;

namespace {

// Adds one entry for each frame that has a touch and none for a frame without, so the length of
// the result also tells how long the touch lasted.
std::vector<Phase> PhasesOverFrames(Input& input, int frames) {
  std::vector<Phase> phases;
  for (int i = 0; i < frames; ++i) {
    input.BeginFrame();
    if (input.TouchCount() > 0) phases.push_back(input.GetTouch(0).phase);
  }
  return phases;
}

TEST(InputPhases, APressAndReleaseInOneFrameAreSeenInTwoFrames) {
  Input input;
  input.PointerDown(0, {10, 20});
  input.PointerUp(0, {10, 20});
  // The release is held back a frame, otherwise a quick tap would never show its beginning. The
  // third frame has no touch and adds nothing.
  EXPECT_EQ(PhasesOverFrames(input, 3), (std::vector<Phase>{Phase::Began, Phase::Ended}));
}

TEST(InputPhases, ATouchMovesStaysAndEndsWithItsDelta) {
  Input input;
  input.PointerDown(0, {10, 10});
  input.BeginFrame();
  input.PointerMove(0, {15, 10});
  input.PointerMove(0, {20, 12});
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, Phase::Moved);
  // Both moves fall into one frame and are summed: from (10, 10) to (20, 12) is (10, 2).
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (engine::Vector2{10, 2}));
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, Phase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (engine::Vector2{0, 0}));
  input.PointerUp(0, {20, 12});
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, Phase::Ended);
  input.BeginFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputPhases, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  Input input;
  input.SetMultiTouchEnabled(false);
  input.PointerDown(0, {1, 1});
  // The second finger is ignored while the first is down, not queued behind it.
  input.PointerDown(1, {2, 2});
  input.BeginFrame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
}

TEST(InputClaims, AClaimedTouchStaysClaimedUntilTheFingerLifts) {
  Input input;
  input.PointerDown(3, {5, 5});
  input.BeginFrame();
  input.ClaimTouch(3);
  input.BeginFrame();
  EXPECT_TRUE(input.IsTouchClaimed(3));
  input.PointerUp(3, {5, 5});
  input.BeginFrame();
  EXPECT_TRUE(input.IsTouchClaimed(3));  // its last frame still belongs to the claimer
  // The same finger number pressed again is a new touch, so the old claim must not carry over.
  input.PointerDown(3, {5, 5});
  input.BeginFrame();
  EXPECT_FALSE(input.IsTouchClaimed(3));
}

TEST(InputKeys, TheBackKeyIsDownForOneFrameAndHeldUntilReleased) {
  Input input;
  input.KeyDown(KeyCode::Escape);
  input.Text("ab");
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  EXPECT_EQ(input.InputString(), "ab");
  // An empty frame ends the press and the typed text, while the key counts as held until its
  // release arrives.
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  EXPECT_EQ(input.InputString(), "");
  input.KeyUp(KeyCode::Escape);
  input.BeginFrame();
  EXPECT_FALSE(input.GetKey(KeyCode::Escape));
}

}  // namespace
