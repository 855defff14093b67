/*
 * Loads a card's sounds and picture, frames the picture by setting the widget's UV rectangle, and
 * plays sounds and animation as coroutine sequences. Framing gives a result only once Load has
 * succeeded, so Load frames the picture itself as its last step. Later changes to the public
 * imageScale and scaleFactor are found by Update, which compares them with the copies
 * ApplyAspectFactor keeps. The audio source sits on a parent and is shared, so the sequences use
 * the current card name and the source's clip to tell whose sound it carries.
 */
#include "app/study/StudyCard.h"

#include <algorithm>
#include <cstdio>

#include "app/ads/AdMan.h"
#include "app/content/ImageAspects.h"
#include "app/content/MyUtils.h"
#include "app/content/StudyCardInfo.h"
#include "app/localization/MyLang.h"
#include "app/study/CardFraming.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/UiRoot.h"

namespace app {

namespace {

constexpr float MIN_IMAGE_SCALE = 0.1f;
// Bounds the loop in StopAudioSource, so a source that goes on reporting that it plays cannot hang
// the frame.
constexpr int STOP_ATTEMPTS = 10;

std::string VectorText(const engine::Vector3& v) {
  return "(" + engine::FloatToString(v.x) + ", " + engine::FloatToString(v.y) + ", " + engine::FloatToString(v.z) +
         ")";
}

CopyrightInfo ReadCopyright(const engine::JsonValue& object) {
  return CopyrightInfo(object["imageName"].AsString(), object["author"].AsString(), object["license"].AsString(),
                       object["url"].AsString());
}

engine::Vector3 ReadVector(const engine::JsonValue& object) {
  return {static_cast<float>(object["x"].AsNumber()), static_cast<float>(object["y"].AsNumber()),
          static_cast<float>(object["z"].AsNumber())};
}

std::string ScaleFactorText(const engine::Vector3& v) {
  char text[96];
  std::snprintf(text, sizeof text, "scaleFactor: {x:%.2f, y:%.2f, z:%.2f}", v.x, v.y, v.z);
  return text;
}

engine::ResourceStore& Resources() { return engine::Engine::Current().Resources(); }

}  // namespace

std::string& StudyCard::currentPlayingCardName() {
  static std::string name;
  return name;
}

bool StudyCard::IsDemoCard() const { return info && info->demoCardInfo.isDemoCard; }

// Looks up only the handles that are still empty, so it is cheap to call often. A missing error
// sign does not affect the result.
bool StudyCard::CheckImage() {
  if (!image)
    if (engine::SceneObject* o = Owner().FindInChildren(IMAGE_NAME)) image = o->GetComponent<toolkit::TextureWidget>();
  if (!noSignImage)
    if (engine::SceneObject* o = Owner().FindInChildren(NO_SIGN_NAME))
      noSignImage = o->GetComponent<toolkit::TextureWidget>();
  return static_cast<bool>(image);
}

engine::AudioSource* StudyCard::AudioSrc() {
  if (!_audioSrc) _audioSrc = Owner().GetComponentInParent<engine::AudioSource>();
  return _audioSrc.Get();
}

bool StudyCard::Load() {
  // CheckImage comes first, so the code below can use image unchecked. A finished load returns
  // true here, a failed one false.
  if (!CheckImage() || isLoaded || _loadFailed || !info) return isLoaded;
  engine::Log::Info("Loading Card: " + Owner().Name() + " resNameImage=" + info->resNameImageSound());
  const float startTime = engine::Time::RealtimeNow();
  DisplayErrorSign(false);

  const std::string lang = MyLang::CurrentLanguageStr();
  const std::string& img = info->resNameImageSound();
  const std::string namePath =
      IsDemoCard() && info->demoCardInfo.demoMessageKind == DemoCardInfo::MessageKind::msgMoreCardsInFullVersion
          ? "Common/" + lang + "/Sounds/demoMoreCards"
          : resourcePath + "/" + lang + "/Names/" + img;
  nameSound = Resources().LoadAudio(namePath);
  if (!nameSound) engine::Log::Error("nameSound == null, respath=" + namePath);
  animalSound = Resources().LoadAudio(resourcePath + "/Sounds/" + info->resName());
  // Starts again from the record's value, dropping any change made on the card; ReadTextResource
  // may then replace it.
  scaleFactor = info->scaleFactor;

  imgPath = resourcePath + "/" + info->ImageResourceFolder() + "/Images/" + img;
  std::shared_ptr<engine::Texture> texture = Resources().LoadTexture(imgPath);
  // imgPath must end up naming the folder that was used: ReadTextResource looks for its text
  // there, and Framing looks up the picture's aspect by it.
  if (!texture) {
    imgPath = resourcePath + "/Images/" + img;
    texture = Resources().LoadTexture(imgPath);
  }
  ReadTextResource();

  if (texture) {
    const int loadMs = static_cast<int>((engine::Time::RealtimeNow() - startTime) * 1000);
    engine::Log::Info("OK, loadTime=" + std::to_string(loadMs) + " ms");
    image->ClearMaterial();
    texture->anisoLevel = 1;
    image->SetTexture(std::move(texture));
    image->MarkAsChanged();
    // Set before the framing call, because Framing returns nothing while isLoaded is false.
    isLoaded = true;
    ApplyAspectFactor(imageScale);
  } else {
    engine::Log::Error("ERROR LOADING: " + Owner().Name());
    _loadFailed = true;
  }
  return isLoaded;
}

// The optional text beside the picture overrides the record's attribution, centre and scale
// factor; a text that is not valid JSON changes nothing.
void StudyCard::ReadTextResource() {
  std::shared_ptr<engine::TextAsset> text = Resources().LoadText(imgPath);
  if (!text || text->Text().empty()) return;
  engine::Log::Info("TextRes: " + text->Bytes());
  const engine::Result<engine::JsonValue> json = engine::Json::Parse(text->Text(), engine::Json::Mode::Lenient);
  Resources().Release(text);
  if (!json || !json->IsObject()) {
    const std::string reason = json ? std::string() : json.error().message;
    engine::Log::Warning("TextRes ignored, not valid JSON: " + imgPath + ": " + reason);
    return;
  }
  // Once the text is a JSON object it replaces all of these values: without an imageCenter or
  // scaleFactor key, the value becomes a default vector and the record's is not kept. The
  // attributions and the centre go into the shared record; scaleFactor changes on this card alone.
  info->imageCopyright = ReadCopyright((*json)["imageCopyright"]);
  info->soundCopyright = ReadCopyright((*json)["soundCopyright"]);
  info->imageCenter = json->Has("imageCenter") ? ReadVector((*json)["imageCenter"]) : engine::Vector3{};
  scaleFactor = json->Has("scaleFactor") ? ReadVector((*json)["scaleFactor"]) : engine::Vector3{};
  engine::Log::Info("imageCenter: " + VectorText(info->imageCenter));
  engine::Log::Info("scaleFactor: " + VectorText(scaleFactor));
}

// Emptying the handle matters as well as the release: PlayQuestionSound looks for a question sound
// only while it holds none.
void StudyCard::ReleaseSound(std::shared_ptr<engine::AudioClip>& clip) {
  if (clip) Resources().Release(clip);
  clip.reset();
}

void StudyCard::UnLoad() {
  isLoaded = false;
  _loadFailed = false;
  ReleaseSound(nameSound);
  ReleaseSound(animalSound);
  ReleaseSound(questionSound);
  if (image) {
    // The card keeps no texture handle of its own, so the texture is taken from the widget before
    // its material is cleared.
    if (image->GetTexture()) Resources().Release(image->GetTexture());
    image->ClearMaterial();
  }
  DisplayErrorSign(false);
}

engine::Vector2 StudyCard::FrameSize() const {
  // Both sides must be positive; a frame with one side at 0 falls back to the screen. With an
  // adjustment of 0.5, a 1920 x 1080 screen gives 960 x 540.
  if (frameSize.x > 0 && frameSize.y > 0) return frameSize;
  const float adj = toolkit::UiRoot::GetPixelSizeAdjustment(&Owner());
  return {adj * static_cast<float>(engine::Screen::Width()), adj * static_cast<float>(engine::Screen::Height())};
}

float StudyCard::FrameAspect() const {
  if (frameSize.x > 0 && frameSize.y > 0) return frameSize.x / frameSize.y;
  const int height = engine::Screen::Height();
  return height == 0 ? 4.0f / 3.0f : static_cast<float>(engine::Screen::Width()) / static_cast<float>(height);
}

// The size is set through the widget's local scale and needs no texture, so this may run before
// Load, which does the framing later.
void StudyCard::ApplyFullScreen() {
  if (!CheckImage()) return;
  const engine::Vector2 frame = FrameSize();
  image->GetTransform().SetLocalScale({frame.x, frame.y, 1});
  ApplyAspectFactor(imageScale);
}

void StudyCard::ApplyAspectFactor(float scale) {
  scale = std::max(scale, MIN_IMAGE_SCALE);
  // Writing the clamped value to both fields keeps Update from seeing a difference and reframing
  // every frame. A scale of 0.05 is stored as 0.1 in both.
  imageScale = _imageScale = scale;
  _scaleFactor = scaleFactor;
  if (const std::optional<CardFraming> framing = Framing(scale)) image->SetUvRect(framing->Uv());
}

// Only collects the inputs for CardFraming and changes nothing, so a caller can ask about a scale
// other than the current one. info is read unchecked: Load needs it to succeed, and it must stay
// set while the card is loaded.
std::optional<CardFraming> StudyCard::Framing(float scale) const {
  if (!isLoaded || !image || !image->GetTexture()) return std::nullopt;
  const engine::Texture& texture = *image->GetTexture();
  CardFraming framing;
  framing.textureAspect = texture.Height() > 0 ? static_cast<float>(texture.Width()) / static_cast<float>(texture.Height()) : 1;
  // Square textures are stored stretched; the table keeps the picture's real aspect.
  if (framing.textureAspect == 1) framing.textureAspect = ImageAspects::Get(imgPath);
  framing.screenAspect = FrameAspect();
  framing.imageCenter = info->imageCenter;
  framing.scaleFactor = scaleFactor;
  framing.scale = std::max(scale, MIN_IMAGE_SCALE);
  return framing;
}

void StudyCard::Update() {
  if (imageScale != _imageScale || scaleFactor != _scaleFactor) {
    ApplyAspectFactor(imageScale);
    scaleFactorStr = ScaleFactorText(scaleFactor);
  }
}

// ---- audio and animation ----

bool StudyCard::AudioSourcePlaying() {
  engine::AudioSource* source = AudioSrc();
  return source && source->IsPlaying();
}

void StudyCard::StopAudioSource() {
  engine::AudioSource* source = AudioSrc();
  for (int i = 0; source && source->IsPlaying() && i < STOP_ATTEMPTS; ++i) source->Stop();
}

void StudyCard::PlayOnAudioSource(const std::shared_ptr<engine::AudioClip>& clip) {
  if (engine::AudioSource* source = AudioSrc()) MyUtils::PlaySound(clip, 1, 1, source);
}

// The flag covers the silent stretches of a play sequence, such as the 0.3 second pause between
// the two sounds, when the source itself is idle.
bool StudyCard::IsAudioPlaying() { return AudioSourcePlaying() || _isAudioPlaying; }

bool StudyCard::IsAnimationPlaying() const {
  const auto* animation = GetComponent<engine::Animation>();
  return animation && animation->Enabled() && animation->IsPlaying();
}

void StudyCard::PlayAnimation(std::string_view animName, bool forward) {
  auto* animation = GetComponent<engine::Animation>();
  if (!animation) return;
  animation->SetEnabled(true);
  std::string name(animName);
  if (name.empty() && animation->clip) name = animation->clip->Name();
  engine::Log::Info("PlayAnimation: " + name + " forward:" + engine::BoolToString(forward));
  engine::AnimationState* state = animation->GetState(name);
  if (!state) return;
  state->speed = forward ? 1.0f : -1.0f;
  // Backward play starts at the end: a 2 second clip gets time 2 and speed -1.
  state->time = forward ? 0.0f : state->Length();
  animation->Play(name);
}

void StudyCard::PlayNameSound(bool playAnimalSound, bool playAnimation) {
  if (disableCardPlay) {
    // A card with play disabled is only framed again; no sequence starts and the shared source is
    // left alone.
    ApplyAspectFactor(imageScale);
    return;
  }
  StartSequence(_PlayNameSoundAndAnimationNew(playAnimalSound, playAnimation));
}

// Runs in stages: the name with the forward animation, a wait until both end, the pause and animal
// sound if wanted, another wait, then the animation backward.
engine::Sequence StudyCard::_PlayNameSoundAndAnimationNew(bool playAnimalSound, bool playAnimation) {
  engine::Log::Info(">> _PlayNameSoundAndAnimation NEW");
  AdMan::Notify(AdMan::AdNotification::PlayStudyCard);
  if (playAnimation) PlayAnimation(true);
  _isAudioPlaying = true;
  // Also clears the flag when the coroutine is destroyed during one of its waits; otherwise
  // IsAudioPlaying would stay true.
  auto reset = engine::ScopeGuard([this] { _isAudioPlaying = false; });
  // Drops a stop request left from an earlier run, so StopPlayAnimalSound counts only when called
  // after this point.
  _stopPlayAnimalSound = false;
  // Claims the shared source before the first wait, so another card's sequence still in its pause
  // finds a different name and skips its animal sound.
  if (info) currentPlayingCardName() = info->resName();
  StopAudioSource();
  co_await engine::NextFrame();

  PlayOnAudioSource(nameSound);
  co_await engine::NextFrame();
  while (IsAnimationPlaying() || AudioSourcePlaying()) co_await engine::NextFrame();

  if (playAnimalSound && !_stopPlayAnimalSound) {
    co_await engine::Seconds(ANIMAL_SOUND_PAUSE_SECS);
    // Another card that started playing meanwhile owns the shared source now.
    if (!_stopPlayAnimalSound && info && currentPlayingCardName() == info->resName()) PlayOnAudioSource(animalSound);
    co_await engine::NextFrame();
    while (IsAnimationPlaying() || AudioSourcePlaying()) {
      if (_stopPlayAnimalSound) {
        // Only this card's own sound: the shared source may already speak the next card.
        if (const engine::AudioSource* source = AudioSrc(); source && source->clip == animalSound) StopAudioSource();
        // Handles each request once; the loop still waits for the source and the animation to
        // finish.
        _stopPlayAnimalSound = false;
      }
      co_await engine::NextFrame();
    }
  }

  // Cleared before the closing animation, so IsAudioPlaying no longer counts this sequence while
  // IsPlaying can stay true until the animation ends.
  _isAudioPlaying = false;
  if (playAnimation) PlayAnimation(false);
  engine::Log::Info("<< _PlayNameSoundAndAnimation STOP");
}

void StudyCard::PlayQuestionSound() {
  StopAudioSource();
  // The search goes from the card's own question to the general one in its resource folder, then
  // to the one under Common. The result is kept until UnLoad, so later calls skip the search and
  // reuse uniQuestion as it was set.
  if (!questionSound && info) {
    const std::string lang = MyLang::CurrentLanguageStr();
    questionSound = Resources().LoadAudio(resourcePath + "/" + lang + "/Questions/" + info->resName());
    uniQuestion = !questionSound;
    if (uniQuestion) {
      questionSound = Resources().LoadAudio(resourcePath + "/" + lang + "/Questions/uniQuestion");
      if (!questionSound) questionSound = Resources().LoadAudio("Common/" + lang + "/Sounds/uniQuestion");
    }
  }
  engine::AudioSource* source = AudioSrc();
  if (source && questionSound) {
    source->clip = questionSound;
    source->spatialBlend = 0;
    source->Play();
  }
  // The general question is the same recording for every card, so the card's name is spoken after
  // it.
  if (uniQuestion && nameSound) StartSequence(_PlaySecondQuestion());
}

engine::Sequence StudyCard::_PlaySecondQuestion() {
  // A missing or disabled source counts as finished, so the wait cannot last forever on a source
  // that will not play.
  co_await engine::Until([this] {
    engine::AudioSource* source = AudioSrc();
    return !(source && source->Enabled() && source->IsPlaying());
  });
  PlayNameSound(false, false);
}

void StudyCard::DisplayErrorSign(bool doVisible) {
  // Looks for the sign first, since this can be called before any load; a card without a sign
  // ignores the request.
  CheckImage();
  if (noSignImage) noSignImage->SetEnabled(doVisible);
}

// The sign's enabled state is itself the error mark. The result is false until the sign widget has
// been found.
bool StudyCard::IsCardAlreadyMarkedAsError() const { return noSignImage && noSignImage->Enabled(); }

}  // namespace app
