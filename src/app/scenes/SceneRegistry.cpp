/*
 * Tells the engine which builder function makes each scene, under the scene's index and name.
 * Registration builds nothing by itself; the engine is handed the functions to call. The study
 * screen is the one entry with a choice, made once here from the authoring options.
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

void RegisterScenes(engine::Engine& engine, const SceneAuthoring& authoring) {
  engine.RegisterScene(Levels::MainMenu, "MainMenu", BuildMainMenuScene);
  // The builder outlives this call, and the default `authoring` is a temporary, so the lambda
  // keeps its own copy of the path. Both branches register the same index and name, so navigation
  // does not notice the difference.
  if (const auto& centers = authoring.imageCentersFile)
    engine.RegisterScene(Levels::StudyCards, "StudyCards",
                         [file = *centers](engine::Scene& scene) { BuildAuthoringStudyScene(scene, file); });
  else
    engine.RegisterScene(Levels::StudyCards, "StudyCards", BuildStudyScene);
  engine.RegisterScene(Levels::Exam, "Exam", BuildExamScene);
  engine.RegisterScene(Levels::About, "About", BuildAboutScene);
  engine.RegisterScene(Levels::Settings, "Settings", BuildSettingsScene);
  engine.RegisterScene(Levels::SlideShow, "SlideShow", BuildSlideShowScene);
  engine.RegisterScene(GALLERY_SCENE_INDEX, "Gallery", BuildGalleryScene);
}

}  // namespace app
