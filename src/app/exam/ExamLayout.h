#pragma once
// The geometry of the exam screen for the screen's current shape, in UI units from the middle of
// the screen: the screen cards in a grid of equal cells below the top bar (each cell as large as
// it can be, its shape held between the narrowest and widest card shapes so that the pictures are
// cropped little), the place in the middle of the screen of the card that was asked for, with
// room for its name under it, and the row of the result stars above that card.
//
// The component gives each card its frame and its three moves: "StudyCardMove" from below into
// its cell (the cards one after another), "StudyCardCenter" from its cell to the middle and
// "StudyCardHide" away in the middle. When the screen changes shape it lays everything out again
// and puts each card back into the pose its last move left it in.
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace app {

class StudyCard;

struct ExamLayoutValues {
  float margin = 30;         // from the screen's edges
  float topBar = 170;        // kept free at the top (the back button)
  float bottomBar = 190;     // kept free under the middle card (its name)
  float gap = 40;            // between two cells
  float minCellAspect = 1.2f;
  float maxCellAspect = 2.0f;
  float maxMiddleZoom = 1.8f;     // the middle card against a cell
  float starSpacing = 300;        // between the stars' centres at most
  float starSize = 240;           // a star at the full spacing
  float frameBorder = 14;         // the white card around a picture
};

// Where everything goes on a screen of `screenUnits` (width, height in UI units).
struct ExamPlaces {
  struct Place {
    engine::Vector2 center;
    engine::Vector2 size;
  };
  std::vector<Place> cells;  // one per card, row by row from the top left
  Place middle;              // the card asked for, of the cells' shape
  int columns = 0, rows = 0;
  engine::Vector2 starRowCenter;
  float starSpacing = 0;
  float starScale = 1;  // of a star drawn for the full spacing

  static ExamPlaces Compute(engine::Vector2 screenUnits, int cardCount, const ExamLayoutValues& values);
};

class ExamLayout : public engine::Component {
 public:
  // Where a card's last move left it: below its cell and invisible, in its cell, in the middle,
  // gone in the middle.
  enum class Pose { Away, Cell, Middle, Hidden };
  static constexpr float MOVE_SECS = 0.42f;
  static constexpr float MOVE_STAGGER_SECS = 0.07f;  // between two cards flying in
  static constexpr float CENTER_SECS = 0.5f;
  static constexpr float HIDE_SECS = 0.45f;
  static constexpr std::string_view MOVE_CLIP = "StudyCardMove";
  static constexpr std::string_view CENTER_CLIP = "StudyCardCenter";
  static constexpr std::string_view HIDE_CLIP = "StudyCardHide";
  // The card's parts: the white card behind the picture, the picture and the error sign.
  static constexpr std::string_view FRAME_NAME = "Frame";

  ExamLayoutValues values;
  // Three objects that mark the places of the result stars; optional.
  std::vector<engine::Handle<engine::SceneObject>> starPositions;

  // Lays the cards out for the current screen: frames, moves and poses (card k is cards[k], its
  // index k).
  void Apply(const std::vector<engine::Handle<StudyCard>>& cards);
  // The pose the move just started on `card` (the card at its index) will leave it in; a card in
  // the middle is drawn over the others.
  void SetPose(StudyCard& card, Pose pose);
  Pose PoseOf(int index) const;
  const ExamPlaces& Places() const { return _places; }

  std::string_view TypeName() const override { return "ExamLayout"; }

 private:
  void LayOutCard(StudyCard& card, int index);
  void SnapToPose(StudyCard& card, Pose pose) const;
  static void ApplyDepths(StudyCard& card, Pose pose);
  void PlaceStars();

  ExamPlaces _places;
  std::vector<Pose> _poses;
};

}  // namespace app
