#pragma once
// An authoring aid of the study screen (only in `tavimo --author`): a content author sets each
// picture's point of interest by eye. While `selectNow` is on, the selected card shows its whole
// picture with a cross-hair on its centre and an outline of what this screen shows of it; a
// click on the picture moves the centre there, and `maxAspect` (the widest frame aspect, kept
// within [0, 2]; below 1 means the default 2) changes the outline. Each change goes into the
// shared card record for the run, into the file of authored centres that the content pipeline
// reads (`centersFile`), and into ready-to-copy texts for the card tables (`imageCenterStr`) and
// the per-image text resource (`jsonImageCenterStr`, and `jsonStr`, the whole text, built when
// `generateJSON` is set). Switching `selectNow` off frames the card with its new centre.
//
// Keys: C switches `selectNow`, + and - change `maxAspect` by 0.1 (between 1 and 2), J sets
// `generateJSON`. The texts are shown on `textLabel`, logged and printed on standard output.
// A click while not selecting goes to the card selector as a tap on the card; drags go to the
// row through `myDragCamera`, which is switched off while selecting.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Scene.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}
namespace toolkit {
class TextureWidget;
}  // namespace toolkit

namespace app {

class CardSelector;
class MyDragCamera;
class MyLabel;
class StudyCard;

class SelectImageCenter : public engine::Component {
 public:
  static constexpr float MAX_ASPECT_LIMIT = 2;
  static constexpr float ASPECT_STEP = 0.1f;
  // {0}..{3} the attribution's image name, author, licence and link, {4}..{6} imageCenter, {7}..{9}
  // the record's scaleFactor; doubled braces are braces.
  static constexpr std::string_view JSON_TEMPLATE =
      "{{\r\n\timageCopyright: {{\r\n\t\timageName:\t\"{0}\",\r\n\t\tauthor:\t\t\"{1}\",\r\n\t\tlicense:\t\"{2}\",\r\n"
      "\t\turl:\t\t\"{3}\"\r\n\t}},\r\n    imageCenter: {{x:{4}, y:{5}, z:{6} }},\r\n    scaleFactor: {{x:{7}, y:{8}, "
      "z:{9} }},\r\n}}";

  // ---- set in the scene ----
  engine::Handle<CardSelector> cardSelector;
  engine::ObjectTemplate sightTemplate;   // the cross-hair
  engine::ObjectTemplate edgeTemplate;    // one edge of the outline: a texture widget, its height the line
  engine::Handle<MyDragCamera> myDragCamera;  // on the same object when not set
  engine::Handle<MyLabel> textLabel;          // optional; wraps at its share of the screen width
  std::filesystem::path centersFile;          // empty: the centres are not kept
  bool selectNow = false;                     // cleared before the first frame
  float maxAspect = 0;
  bool generateJSON = false;
  std::string jSON{JSON_TEMPLATE};

  // ---- kept by the component ----
  std::string imageCenterStr;      // for the card tables: .c(x, y, maxAspect)
  std::string jsonImageCenterStr;  // for the per-image text: imageCenter: {x:.., y:.., z:..},
  std::string jsonStr;
  bool selecting = false;
  engine::Handle<engine::SceneObject> sight;
  engine::Handle<StudyCard> card;
  engine::Handle<toolkit::TextureWidget> image;

  // `pattern` with {n} replaced by args[n] and doubled braces by single ones.
  static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

  // ---- UI camera report ----
  void OnClick();

  std::string_view TypeName() const override { return "SelectImageCenter"; }
  const engine::MessageTable* Messages() const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void ReadKeys();
  void BeginSelecting();
  void EndSelecting();
  void RefreshTexts();
  void PlaceMarks();
  void SaveCenter();
  std::string FilledJson() const;

  std::vector<engine::Handle<engine::SceneObject>> _edges;  // left, right, bottom, top
  engine::Vector2 _savedResolution{0, 0};
};

}  // namespace app
