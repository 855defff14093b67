#pragma once
// The study card object: the picture "Image" (which is also the tap area: its collider follows
// the picture's full-screen size, drags go to the study camera and taps to the card selector),
// the error sign "NoSign" and the card's animation with its clips: the default attention clip
// (a slight zoom while the card speaks, played back to rest afterwards), "StudyCardHide",
// "StudyCardMove" and "StudyCardCenter". The audio source the cards share sits on their parent.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Lifetime.h"
#include "engine/Scene.h"

namespace engine {
class AnimationClip;
class Texture;
}  // namespace engine

namespace app {

class MyDraggableCamera;

struct StudyCardClips {
  static constexpr std::string_view ATTENTION = "StudyCardAttention";
  static constexpr std::string_view HIDE = "StudyCardHide";
  static constexpr std::string_view MOVE = "StudyCardMove";
  static constexpr std::string_view CENTER = "StudyCardCenter";

  std::shared_ptr<engine::AnimationClip> attention, hide, move, center;
  static StudyCardClips Make();
};

// `camera` takes the drags on the card (none: drags do nothing) and `tapReceiver` gets
// `tapMessage` for a tap on it; every object of the card is put on `layer`.
engine::ObjectTemplate MakeStudyCardTemplate(engine::Handle<MyDraggableCamera> camera,
                                             engine::Handle<engine::SceneObject> tapReceiver, int layer,
                                             std::string tapMessage = "OnClick");

// A red "no" sign (ring and bar) of `sizePx` pixels, for the error sign of the exam.
std::shared_ptr<engine::Texture> MakeNoSignTexture(int sizePx);

}  // namespace app
