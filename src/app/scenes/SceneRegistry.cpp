/*
 * Keeps the scenes in one constant table and hands each row to the engine as an index, a name and
 * a build function. Only the study scene can get another recipe: when the authoring options name a
 * centres file, it is built with that file instead.
 */
#include "app/scenes/SceneRegistry.h"

#include "app/navigation/Levels.h"
#include "app/scenes/AboutScene.h"
#include "app/scenes/ExamScene.h"
#include "app/scenes/GalleryScene.h"
#include "app/scenes/MainMenuScene.h"
#include "app/scenes/SettingsScene.h"
#include "app/scenes/SlideShowScene.h"
#include "app/scenes/StudyScene.h"
#include "engine/Engine.h"

namespace app {

std::span<const SceneEntry> Scenes() {
  // Static storage keeps the returned span valid after the call.
  static constexpr SceneEntry SCENES[] = {
      {"MainMenu", Levels::MainMenu, BuildMainMenuScene},
      {"StudyCards", Levels::StudyCards, BuildStudyScene},
      {"Exam", Levels::Exam, BuildExamScene},
      {"About", Levels::About, BuildAboutScene},
      {"Settings", Levels::Settings, BuildSettingsScene},
      {"SlideShow", Levels::SlideShow, BuildSlideShowScene},
      {"Gallery", GALLERY_SCENE_INDEX, BuildGalleryScene},
  };
  return SCENES;
}

void RegisterScenes(engine::Engine& engine, const SceneAuthoring& authoring) {
  for (const SceneEntry& scene : Scenes()) {
    // The closure holds its own copy of the path, because it can run after the options are gone.
    if (const auto& centers = authoring.imageCentersFile; centers && scene.index == Levels::StudyCards)
      engine.RegisterScene(scene.index, scene.name,
                           [file = *centers](engine::Scene& built) { BuildAuthoringStudyScene(built, file); });
    else
      engine.RegisterScene(scene.index, scene.name, scene.build);
  }
}

}  // namespace app
