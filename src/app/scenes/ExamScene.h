#pragma once
// Scene 2, the exam: the chosen set's cards in a grid of framed cards (four on a landscape
// screen, three on a portrait one) named examCard0, examCard1, ...; the back button, its hint and
// the card's name under the middle card; the result stars and the balloons over everything. The
// developer's automatic-exam button hides behind a hidden tap area in the top-right corner.
namespace engine {
class Scene;
}

namespace app {

void BuildExamScene(engine::Scene& scene);

}  // namespace app
