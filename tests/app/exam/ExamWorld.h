#pragma once
// The exam scene over a small resource tree (the study screen's test world): the home animals
// that a test names have pictures, names, questions and sounds; the praise, wrong, star and pop
// sounds and the reward tune exist with the lengths given. The scene's random draws repeat.
#include <string>
#include <vector>

#include "../study/StudyWorld.h"
#include "app/exam/Exam.h"
#include "app/scenes/ExamScene.h"
#include "app/settings/Params.h"
#include "app/study/StudyCard.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace exam_test {

inline const std::vector<std::string> HOME = {"dog", "cat", "horse", "cow", "goat", "pig"};

struct ExamWorldOptions {
  study_test::StudyWorldOptions screen;
  std::vector<std::string> cards = HOME;
  int praisePhrases = 2;
  float tuneSecs = 1;
};

class ExamWorld {
 public:
  explicit ExamWorld(ExamWorldOptions options = {}) : world(options.screen) {
    std::vector<std::pair<std::string, std::string>> names{{"animals_home", "Home animals"}};
    for (const auto& key : options.cards) {
      names.emplace_back(key, "A " + key);
      world.WriteSound("AnimalsHome/EN/Questions/" + key, 0.5f);
    }
    world.WriteCardNames(names);
    world.WriteCardMedia("AnimalsHome", options.cards, 0.4f, 0.4f);
    world.WriteCardMedia("AnimalsHome", {"animals_home"});
    for (int k = 1; k <= options.praisePhrases; ++k) world.WriteSound("Common/EN/Exam/Right/" + std::to_string(k), 0.5f);
    for (const char* sound : {"wrong", "star_filled", "star_empty", "pop"}) world.WriteSound(std::string("Common/Sounds/") + sound, 0.2f);
    world.WriteSound("Common/Sounds/reward_tune", options.tuneSecs);
    world.GetEngine().RegisterScene(0, "Menu", [](engine::Scene&) {});
    world.GetEngine().RegisterScene(2, "Exam", app::BuildExamScene);
  }

  // Opens the exam of the home animals; the exam has started after one frame.
  app::Exam& Open() {
    app::Params::Put("CardSet", std::string("AnimalsHome"));
    world.GetEngine().LoadSceneNow(2);
    world.Step();
    exam = world.GetEngine().FindObjectOfType<app::Exam>();
    return *exam;
  }

  app::StudyCard& Card(int index) const { return *exam->screenCards[static_cast<size_t>(index)]; }
  // What a tap on a screen card sends: the card's picture.
  engine::SceneObject* TapArea(int index) const { return Card(index).Owner().Find("Image"); }
  int WrongCard() const { return (exam->rightScreenCardIndex + 1) % static_cast<int>(exam->screenCards.size()); }
  int SceneIndex() { return world.GetEngine().ActiveScene().BuildIndex(); }
  // Steps until the question is waiting for its answer (the cards are in place), at most `secs`.
  void UntilAsked(double secs = 5) {
    for (int i = 0; i < secs * 60 && exam->IsAnyScreenCardAnimationPlayed(); ++i) world.Step();
  }

  study_test::StudyWorld world;
  app::Exam* exam = nullptr;
};

}  // namespace exam_test
