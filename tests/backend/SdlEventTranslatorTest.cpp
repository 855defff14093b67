/*
 * Feeds hand-made SDL events to the translator and checks the engine input that results. Events
 * given to Feed become visible in Input after NextFrame, so tests feed first, step, then read.
 * Positions arrive from the top left, in window units for the mouse and in fractions of the window
 * for fingers, and come out as pixels from the bottom left. Resize and quit are reported in
 * Translate's return value instead, which Feed drops, so those checks call Translate directly.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "backend/sdl/SdlEventTranslator.h"

using backend::SdlEventTranslator;
using engine::Input;
using engine::Touch;
using engine::Vector2;

namespace {

// The type field is shared by all members of the SDL_Event union, so setting it here also sets the
// button event's type.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Here x and y run from 0 to 1 across the window. The default device merely has to differ from
// SDL_MOUSE_TOUCHID, which marks touches made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A nonzero repeat marks a key press that comes from holding the key down.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

// A window of 400x300 units drawn at 800x600 pixels (a high-density screen).
class PointerStream : public ::testing::Test {
 protected:
  // Window units are doubled to get pixels, so mixing up the two sizes would show in the expected
  // positions.
  void SetUp() override { translator.SetGeometry({400, 300}, {800, 600}); }
  void Feed(const SDL_Event& e) { translator.Translate(e, input); }
  void NextFrame() { input.BeginFrame(); }
  SdlEventTranslator translator;
  Input input;
};

TEST_F(PointerStream, TheLeftMouseButtonIsFingerZeroInBottomLeftPixels) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  NextFrame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, Touch::Phase::Began);
  // (100, 50) doubles to (200, 100), and y is turned over: 600 - 100 = 500.
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{200, 500}));

  Feed(MouseMotion(150, 100));
  NextFrame();
  EXPECT_EQ(input.GetTouch(0).phase, Touch::Phase::Moved);
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{300, 400}));
  // The mouse went 50 units right and 50 down, which is 100 pixels right and 100 less in y.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{100, -100}));

  Feed(MouseButton(SDL_MOUSEBUTTONUP, 150, 100));
  NextFrame();
  EXPECT_EQ(input.GetTouch(0).phase, Touch::Phase::Ended);
  // An ended touch can be read for one frame and is gone in the next.
  NextFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(PointerStream, MotionWithoutAPressOnlyMovesTheHoverPosition) {
  Feed(MouseMotion(200, 0));
  NextFrame();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_TRUE(input.MousePresent());
  // The window's top edge, y 0, becomes the full height of 600.
  EXPECT_EQ(input.MousePosition(), (Vector2{400, 600}));
}

// SDL can report one press both as mouse and as touch; taking both would make two touches out of
// it.
TEST_F(PointerStream, OtherButtonsAndSyntheticEventsAreDropped) {
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));  // mouse made from a touch
  Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));       // touch made from the mouse
  NextFrame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(PointerStream, TouchFingersGetTheLowestFreeIdFromOne) {
  Feed(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f));
  Feed(Finger(SDL_FINGERDOWN, 1002, 0.5f, 1.0f));
  NextFrame();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
  // 0.25 of 800 is 200, and 600 - 0.25 * 600 is 450.
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{200, 450}));
  EXPECT_EQ(input.GetTouch(1).fingerId, 2);
  EXPECT_EQ(input.GetTouch(1).position, (Vector2{400, 0}));

  Feed(Finger(SDL_FINGERUP, 1001, 0.25f, 0.25f));
  NextFrame();
  // SDL's id 1003 is new, but the engine id 1 is free again since the finger went up.
  Feed(Finger(SDL_FINGERDOWN, 1003, 0, 0));
  Feed(Finger(SDL_FINGERMOTION, 1002, 0.75f, 1.0f));
  NextFrame();
  ASSERT_EQ(input.TouchCount(), 2);
  // The older finger now comes first in the list, so list order and finger ids differ.
  EXPECT_EQ(input.GetTouch(0).fingerId, 2);
  EXPECT_EQ(input.GetTouch(0).position, (Vector2{600, 0}));
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);  // freed by the first finger
  EXPECT_EQ(input.GetTouch(1).position, (Vector2{0, 600}));
}

TEST_F(PointerStream, EscapeAndTheBackKeyAreTheEngineBackKeyWithoutRepeats) {
  for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    Feed(Key(SDL_KEYDOWN, back));
    Feed(Key(SDL_KEYDOWN, back, 1));
    NextFrame();
    EXPECT_TRUE(input.GetKeyDown(engine::KeyCode::Escape));
    Feed(Key(SDL_KEYUP, back));
    NextFrame();
    // Both states must be clear before the next key is tried, or the first key could make the
    // second one pass.
    EXPECT_FALSE(input.GetKeyDown(engine::KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(engine::KeyCode::Escape));
  }
}

TEST_F(PointerStream, TextWheelResizeAndQuitPassThrough) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // This letter takes more than one byte in UTF-8, so the check fails if text is cut to single
  // bytes.
  std::strcpy(text.text.text, "ё");
  Feed(text);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.5f;
  // A flipped wheel reports its movement with the opposite sign, so 1.5 must come out as -1.5.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Feed(wheel);
  NextFrame();
  EXPECT_EQ(input.InputString(), "ё");
  EXPECT_FLOAT_EQ(input.ScrollDelta(), -1.5f);

  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  EXPECT_TRUE(translator.Translate(resized, input).resized);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(translator.Translate(quit, input).quit);
}

}  // namespace
