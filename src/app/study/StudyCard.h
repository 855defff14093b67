#pragma once
// One full-screen picture card: the picture widget "Image", an optional error sign "NoSign", an
// engine animation, and the audio source of a parent object shared by all cards of a screen.
// A screen that shows several cards at once gives each card a frame of its own (frameSize).
// It loads its media on demand from the resource paths of its card record, frames the picture
// to the screen (cropped, never distorted, up to the widest frame aspect), plays the card
// (spoken name, a short pause, the animal's sound) with an attention animation, plays quiz
// questions and releases its media again. It does not show its own name: screens have labels.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/study/CardFraming.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Sequence.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
}  // namespace engine
namespace toolkit {
class TextureWidget;
}

namespace app {

class StudyCardInfo;

class StudyCard : public engine::Component {
 public:
  static constexpr std::string_view IMAGE_NAME = "Image";
  static constexpr std::string_view NO_SIGN_NAME = "NoSign";
  static constexpr float ANIMAL_SOUND_PAUSE_SECS = 0.3f;

  std::shared_ptr<StudyCardInfo> info;  // the shared card record
  std::string resourcePath;             // the folder the media come from
  int index = -1;                       // position in the owner's row
  bool isLoaded = false;
  float imageScale = 1.0f;  // zoom; 1 fills the screen; never below 0.1
  engine::Vector3 scaleFactor;
  std::string scaleFactorStr;
  bool isExamCard = false;  // a set's title card: offers the exam, never played by the selector
  std::shared_ptr<engine::AudioClip> nameSound, animalSound, questionSound;
  bool uniQuestion = false;
  std::string imgPath;
  bool disableCardPlay = false;
  // The picture's frame in UI units; (0, 0): the whole screen. The picture fills its frame and is
  // framed to the frame's shape.
  engine::Vector2 frameSize{0, 0};
  engine::Handle<toolkit::TextureWidget> image, noSignImage;

  // resName of the card whose play sequence started last (process-wide).
  static std::string& currentPlayingCardName();

  // Loads sounds and picture; returns isLoaded. A load that failed is not tried again until
  // UnLoad (the card's next visit), so that an owner calling it every frame costs nothing.
  bool Load();
  void UnLoad();
  bool LoadFailed() const { return _loadFailed; }
  // Finds the picture and error-sign widgets; true when the picture widget exists.
  bool CheckImage();
  // Sizes the picture widget to its frame (the screen unless frameSize is set), then frames it.
  void ApplyFullScreen();
  // The frame in UI units, and its width / height (4/3 on a screen without height).
  engine::Vector2 FrameSize() const;
  float FrameAspect() const;
  void ApplyAspectFactor() { ApplyAspectFactor(imageScale); }
  void ApplyAspectFactor(float scale);
  // How the picture is framed at `scale` on this screen (none while it is not loaded).
  std::optional<CardFraming> Framing(float scale) const;
  // Spoken name, then (after a pause) the animal sound, with the default animation.
  void PlayNameSound(bool playAnimalSound, bool playAnimation);
  void PlayQuestionSound();
  void StopPlayAnimalSound() { _stopPlayAnimalSound = true; }
  void PlayAnimation(bool forward) { PlayAnimation("", forward); }
  // Plays a clip of the card's animation (empty name: the default clip) forward from its start
  // or backward from its end.
  void PlayAnimation(std::string_view animName, bool forward);
  bool IsAudioPlaying();
  bool IsAnimationPlaying() const;
  bool IsPlaying() { return IsAudioPlaying() || IsAnimationPlaying(); }
  void DisplayErrorSign(bool doVisible);
  bool IsCardAlreadyMarkedAsError() const;
  bool IsDemoCard() const;
  engine::AudioSource* AudioSrc();

  std::string_view TypeName() const override { return "StudyCard"; }

 protected:
  void Update() override;

 private:
  engine::Sequence _PlayNameSoundAndAnimationNew(bool playAnimalSound, bool playAnimation);
  engine::Sequence _PlaySecondQuestion();
  bool AudioSourcePlaying();
  void StopAudioSource();
  void PlayOnAudioSource(const std::shared_ptr<engine::AudioClip>& clip);
  void ReadTextResource();
  void ReleaseSound(std::shared_ptr<engine::AudioClip>& clip);

  float _imageScale = -1;
  engine::Vector3 _scaleFactor;
  engine::Handle<engine::AudioSource> _audioSrc;
  bool _isAudioPlaying = false;
  bool _stopPlayAnimalSound = false;
  bool _loadFailed = false;
};

}  // namespace app
