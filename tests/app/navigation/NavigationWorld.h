#pragma once
// The main menu's test world: the study screen's headless world (manual clock, fake pictures
// and sounds, the repo's product and UI tables) with the card-set names and spoken set names
// the tiles read, and the navigation's process-wide state reset.
#include <string>

#include "app/study/StudyWorld.h"
#include "app/ui/DialogToolkitCollider.h"
#include "engine/Input.h"

namespace navigation_test {

inline constexpr const char* HOME_NAME = "Home animals";
inline constexpr const char* FOREST_NAME = "Forest animals";

class NavigationWorld : public study_test::StudyWorld {
 public:
  NavigationWorld() {
    WriteCardNames({{"animals_home", HOME_NAME}, {"animals_forest", FOREST_NAME}});
    for (const char* set : {"AnimalsHome", "AnimalsForest"})
      for (const char* language : {"EN", "DE"})
        WriteSound(std::string(set) + "/" + language + "/Names/" + set, 1.0f);
  }

  // One frame with the back key going down.
  void PressBack() {
    GetEngine().GetInput().KeyDown(engine::KeyCode::Escape);
    Step();
    GetEngine().GetInput().KeyUp(engine::KeyCode::Escape);
  }
};

}  // namespace navigation_test
