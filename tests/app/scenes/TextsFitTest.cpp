// Every text of every screen fits its box, in every language, on every screen shape the app
// runs on: built over the real content tree (fonts, localization tables) and measured with the
// real font rasteriser, every registered scene is opened with its hidden controls shown, and
// the study screen shows the name, message and credit of every card of every set of the menu.
//
// A toolkit label's box is its fit size where it has one, else the widget it is drawn on (the
// smallest non-text widget on its object, its children or its parent that holds its centre);
// a canvas text's box is its rectangle. A text or control (tap area) that stays in place on the
// screen (anchored, or on a canvas outside a scroll view) must also lie within the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/localization/LangCode.h"
#include "app/launch/ProcessState.h"
#include "app/localization/MyLang.h"
#include "app/navigation/Levels.h"
#include "app/navigation/MainMenuItem.h"
#include "app/scenes/SceneRegistry.h"
#include "app/settings/Params.h"
#include "app/study/CardSelector.h"
#include "app/study/StudyCard.h"
#include "backend/sdl/SdlFontRasterizer.h"
#include "backend/sdl/SdlImageCodec.h"
#include "canvas/Canvas.h"
#include "canvas/CanvasText.h"
#include "canvas/RectTransform.h"
#include "canvas/ScrollView.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "support/TestWorld.h"
#include "toolkit/Anchor.h"
#include "toolkit/Label.h"
#include "toolkit/UiRoot.h"
#include "toolkit/Widget.h"

namespace {

namespace fs = std::filesystem;
using engine::Rect;
using engine::SceneObject;
using engine::Vector2;

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape SHAPES[] = {
    {"16:9 1280x720", 1280, 720},   {"4:3 1024x768", 1024, 768},     {"wide phone 2340x1080", 2340, 1080},
    {"portrait 800x1280", 800, 1280}, {"portrait phone 1080x2340", 1080, 2340},
};

struct ScreenPlatform final : engine::Platform {
  Vector2 size;
  void PollEvents(engine::Input&) override {}
  Vector2 ScreenSizePx() const override { return size; }
  float Dpi() const override { return 160; }
  void SetSleepTimeout(int) override {}
  bool OpenUrl(std::string_view) override { return false; }
  std::string OperatingSystem() const override { return "Test"; }
  bool QuitRequested() const override { return false; }
};

// The units of a rectangle's corners, as one box.
Rect Bounds(const std::array<engine::Vector3, 4>& corners) {
  float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const auto& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The line box of a text is taller than its letters: LEADING of the font size above and below
// may pass the box's edge.
constexpr float LEADING = 0.15f;

// A rectangle of a local space, as it lands through `m`.
Rect Bounds(const engine::Matrix4x4& m, const Rect& local) {
  return Bounds({m.MultiplyPoint({local.x, local.y, 0}), m.MultiplyPoint({local.XMax(), local.y, 0}),
                 m.MultiplyPoint({local.x, local.YMax(), 0}), m.MultiplyPoint({local.XMax(), local.YMax(), 0})});
}

bool Contains(const Rect& outer, const Rect& inner, Vector2 slack) {
  return inner.x >= outer.x - slack.x && inner.y >= outer.y - slack.y && inner.XMax() <= outer.XMax() + slack.x &&
         inner.YMax() <= outer.YMax() + slack.y;
}

bool Holds(const Rect& r, Vector2 p) { return p.x >= r.x && p.x <= r.XMax() && p.y >= r.y && p.y <= r.YMax(); }

std::string Describe(const Rect& r) {
  std::ostringstream s;
  s << static_cast<int>(r.width) << "x" << static_cast<int>(r.height) << " at (" << static_cast<int>(r.x) << ", "
    << static_cast<int>(r.y) << ")";
  return s.str();
}

class TextsFit : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* content = std::getenv("TAVIMO_CONTENT");
    if (!content || !fs::exists(fs::path(content) / "Fonts")) {
      if (std::getenv("CI")) FAIL() << "the content tree is missing (TAVIMO_CONTENT)";
      GTEST_SKIP() << "no built content tree in TAVIMO_CONTENT; build it with tools/content/build.sh";
    }
    app::ResetProcessState();
    engine::Backend backend;
    backend.clock = std::make_unique<testing_support::ManualClock>(1.0 / 60.0);
    auto platform = std::make_unique<ScreenPlatform>();
    _platform = platform.get();
    backend.platform = std::move(platform);
    backend.fonts = std::make_unique<backend::SdlFontRasterizer>();
    backend.images = std::make_unique<backend::SdlImageCodec>();  // the atlases some screens are built from
    engine::EngineConfig config;
    config.assetsDir = content;
    _engine = std::make_unique<engine::Engine>(std::move(backend), std::move(config));
    app::RegisterScenes(*_engine);
  }
  void TearDown() override {
    _engine.reset();
    app::ResetProcessState();
  }

  // Opens `scene` (a study screen of `cardSet`, when given) and lets it settle.
  void Open(int scene, const Shape& shape, app::LangCode language, const std::string& cardSet = {}) {
    _platform->size = {static_cast<float>(shape.width), static_cast<float>(shape.height)};
    app::MyLang::SetLanguage(language);
    app::Params::Put("CardSet", cardSet.empty() ? std::string("AnimalsHome") : cardSet);
    _engine->LoadSceneNow(scene);
    for (int i = 0; i < 30; ++i) _engine->Frame();
    _where = _engine->ActiveScene().Name() + (cardSet.empty() ? "" : " of " + cardSet) + ", " +
             std::string(app::LANG_CODE_NAMES[static_cast<size_t>(language)]) + ", " + shape.name;
  }

  // Shows every hidden object of the scene, so that pop-ups and offers are measured too, and
  // places the anchored ones.
  void ShowEverything() {
    engine::Scene& scene = _engine->ActiveScene();
    for (int i = 0; i < scene.RootCount(); ++i) Activate(*scene.Root(i));
    for (toolkit::Anchor* a : _engine->FindObjectsOfType<toolkit::Anchor>()) a->Apply();
  }

  void CheckScreen() {
    for (engine::BoxCollider* control : _engine->FindObjectsOfType<engine::BoxCollider>())
      if (control->Enabled()) CheckControl(*control);
    for (toolkit::Label* label : _engine->FindObjectsOfType<toolkit::Label>())
      if (label->Enabled() && !label->Text().empty()) CheckLabel(*label);
    for (canvas::CanvasText* text : _engine->FindObjectsOfType<canvas::CanvasText>())
      if (text->Enabled() && !text->text.empty()) CheckCanvasText(*text);
  }

  // The study screen shows every card of its set: its name (or a demo card's message) and its
  // credit.
  void CheckEveryCard() {
    auto selectors = _engine->FindObjectsOfType<app::CardSelector>();
    ASSERT_EQ(selectors.size(), 1u) << _where;
    app::CardSelector& selector = *selectors.front();
    const std::vector<engine::Handle<app::StudyCard>> cards = selector.studyCards;
    for (const engine::Handle<app::StudyCard>& card : cards) {
      selector.selectedCard = card;
      selector.ShowStudyCardMessage(card.Get());
      selector.OnShowCopyrightInfoClick();
      ShowEverything();
      CheckScreen();
    }
  }

  std::vector<std::string> MenuCardSets() {
    std::vector<std::string> sets;
    for (app::MainMenuItem* item : _engine->FindObjectsOfType<app::MainMenuItem>()) sets.push_back(item->cardSetId);
    return sets;
  }

  engine::Engine& GetEngine() { return *_engine; }

  int checked = 0;
  std::set<std::string> reported;  // one report per text and place

 private:
  static void Activate(SceneObject& o) {
    o.SetActive(true);
    for (int i = 0; i < o.ChildCount(); ++i) Activate(*o.Child(i));
  }

  void Report(const SceneObject& o, const std::string& text, const std::string& problem) {
    if (reported.insert(_where + o.Path() + text).second)
      ADD_FAILURE() << _where << ": " << o.Path() << " \"" << text << "\" " << problem;
  }

  // The widget the label is drawn on: the smallest non-text widget on its object, its children
  // or its parent that holds the label's centre.
  static std::optional<Rect> Backdrop(const toolkit::Label& label, const Rect& drawn) {
    std::vector<const SceneObject*> candidates{&label.Owner()};
    for (int i = 0; i < label.Owner().ChildCount(); ++i) candidates.push_back(label.Owner().Child(i));
    if (const SceneObject* parent = label.Owner().Parent()) candidates.push_back(parent);
    std::optional<Rect> best;
    for (const SceneObject* o : candidates) {
      if (!o->ActiveInHierarchy()) continue;
      for (int i = 0; i < o->ComponentCount(); ++i) {
        const auto* w = dynamic_cast<const toolkit::Widget*>(o->ComponentAt(i));
        if (!w || dynamic_cast<const toolkit::Label*>(w) || !w->Enabled()) continue;
        const Rect r = Bounds(w->WorldCorners());
        if (Holds(r, drawn.Center()) && (!best || r.width * r.height < best->width * best->height)) best = r;
      }
    }
    return best;
  }

  // The screen in the world units of the camera that shows an anchored object; none for an
  // object that moves with a row.
  static std::optional<Rect> FixedScreen(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->Parent())
      if (const toolkit::Anchor* a = p->GetComponent<toolkit::Anchor>(); a && a->uiCamera) {
        const engine::Camera* camera = a->uiCamera.Get();
        const Vector2 lo = camera->ViewportToWorldPoint({0, 0, 0}).XY();
        const Vector2 hi = camera->ViewportToWorldPoint({1, 1, 0}).XY();
        return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
      }
    return std::nullopt;
  }

  // An object's scale against its topmost ancestor (the UI root), in whose units the drawn
  // bounds are: a row that grows on a screen held upright grows its labels' fit sizes with it.
  static Vector2 ScaleInTopmost(const SceneObject& o) {
    const SceneObject* top = &o;
    while (top->Parent()) top = top->Parent();
    const engine::Vector3 own = o.GetTransform().LossyScale(), root = top->GetTransform().LossyScale();
    return {own.x / root.x, own.y / root.y};
  }

  // A control that stays in place (a button, a flag, a pop-up) is reachable: on the screen.
  void CheckControl(const engine::BoxCollider& control) {
    const auto screen = FixedScreen(control.Owner());
    if (!screen) return;
    const engine::Vector3 c = control.center, size = control.size;
    const Rect area =
        Bounds(control.GetTransform().LocalToWorld(), {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y});
    const float pixel = toolkit::UiRoot::GetPixelSizeAdjustment(&control.Owner());
    if (!Contains(*screen, area, {pixel, pixel}))
      Report(control.Owner(), "", "is a control of " + Describe(area) + ", off the screen " + Describe(*screen));
  }

  void CheckLabel(toolkit::Label& label) {
    ++checked;
    label.MakePixelPerfect();
    const Rect drawn = Bounds(label.WorldCorners());
    const float pixel = toolkit::UiRoot::GetPixelSizeAdjustment(&label.Owner());
    const Vector2 slack{pixel, pixel + LEADING * label.DrawnFontSize()};
    const Vector2 fit = Vector2::Scale(label.FitSize(), ScaleInTopmost(label.Owner()));
    if (fit.x > 0 || fit.y > 0) {
      if ((fit.x > 0 && drawn.width > fit.x + slack.x) || (fit.y > 0 && drawn.height > fit.y + 2 * slack.y))
        Report(label.Owner(), label.Text(),
               "is " + Describe(drawn) + " at font size " + std::to_string(label.DrawnFontSize()) +
                   ", larger than its fit size " + std::to_string(fit.x) + "x" + std::to_string(fit.y));
    } else if (const auto box = Backdrop(label, drawn); box && !Contains(*box, drawn, slack)) {
      Report(label.Owner(), label.Text(), "is " + Describe(drawn) + ", beyond what it is drawn on: " + Describe(*box));
    }
    if (const auto screen = FixedScreen(label.Owner()); screen && !Contains(*screen, drawn, slack))
      Report(label.Owner(), label.Text(), "is " + Describe(drawn) + ", off the screen " + Describe(*screen));
  }

  void CheckCanvasText(canvas::CanvasText& text) {
    ++checked;
    canvas::RectTransform& rt = canvas::GetOrAddRect(text.Owner());
    const Vector2 size = text.PreferredSize();
    const Vector2 box = rt.Size();
    if (size.x > box.x + 1 || size.y > box.y + 1 + 2 * LEADING * text.DrawnFontSize())
      Report(text.Owner(), text.text,
             "is " + std::to_string(size.x) + "x" + std::to_string(size.y) + " at font size " +
                 std::to_string(text.DrawnFontSize()) + ", larger than its rectangle " + std::to_string(box.x) + "x" +
                 std::to_string(box.y));
    if (text.Owner().GetComponentInParent<canvas::ScrollView>()) return;  // scrolled into view
    const canvas::Canvas* canvas = text.Owner().GetComponentInParent<canvas::Canvas>();
    if (!canvas) return;
    const Vector2 screen = canvas->SizeUnits();
    const Rect placed = Bounds(rt.ToCanvas(), rt.LocalRect());
    if (!Contains({0, 0, screen.x, screen.y}, placed, {1, 1}))
      Report(text.Owner(), text.text, "has its rectangle " + Describe(placed) + " off the screen");
  }

  ScreenPlatform* _platform = nullptr;
  std::unique_ptr<engine::Engine> _engine;
  std::string _where;  // the scene, language and shape of the reports
};

TEST_F(TextsFit, EveryTextOfEveryScreenFitsItsBoxInEveryLanguageAndScreenShape) {
  for (const Shape& shape : SHAPES)
    for (int language = 0; language < app::LANG_CODE_COUNT; ++language) {
      const auto lang = static_cast<app::LangCode>(language);
      std::vector<std::string> sets;
      for (int scene : GetEngine().RegisteredScenes()) {
        Open(scene, shape, lang);
        if (sets.empty()) sets = MenuCardSets();
        ShowEverything();
        CheckScreen();
      }
      ASSERT_FALSE(sets.empty()) << "the main menu shows no card sets";
      for (const std::string& set : sets) {
        Open(app::Levels::StudyCards, shape, lang, set);
        CheckEveryCard();
      }
    }
  EXPECT_GT(checked, 1000);  // the scenes were built and their texts found
}

}  // namespace
