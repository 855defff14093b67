#pragma once
// One of the slide show's two views: a study card seen through a camera of its own, with the
// card's name on a label drawn by the same camera (so that the name leaves with its picture when
// the show blends from this view to the other).
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Lifetime.h"

namespace engine {
class Camera;
}

namespace app {

class MyLabel;
class StudyCard;
class StudyCardInfo;

class SlideShowCardView : public engine::Component {
 public:
  engine::Handle<MyLabel> infoLabel;         // optional
  engine::Handle<StudyCard> studyCard;       // found among the children when not set
  engine::Handle<engine::Camera> mCamera;    // found among the children

  engine::Camera* GetCamera() const;
  // Fills the card with `cardInfo` from the folder `resPath` and loads it (a card still loaded
  // is unloaded first).
  void Init(std::shared_ptr<StudyCardInfo> cardInfo, std::string resPath);
  // Shows the card's name (loading the card first when it is not loaded).
  void Play();
  void InitAndPlay(std::shared_ptr<StudyCardInfo> cardInfo, std::string resPath);
  // Sets the label's text (in capitals when the setting says so) when showing, then shows or
  // hides the label. Nothing without a label.
  void ShowInfoMessage(std::string_view message, bool show);
  // Unloads the card and hides its name.
  void Unload();

  std::string_view TypeName() const override { return "SlideShowCardView"; }

 protected:
  void Awake() override;
};

}  // namespace app
