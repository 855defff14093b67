/*
 * An authoring tool that lets the user click the point of interest of a card's picture and set its
 * widest aspect. Keys set the flags selectNow and generateJSON, and Update acts on them:
 * BeginSelecting takes over the selected card, EndSelecting gives it back. While selecting,
 * OnClick and the aspect keys write straight into the card's info, then refresh the texts and save
 * to the centres file. The sight and four edge marks are children of the card and are placed anew
 * each frame from that info.
 */
#include "app/study/SelectImageCenter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

#include "app/content/MyUtils.h"
#include "app/content/StudyCardInfo.h"
#include "app/study/CardSelector.h"
#include "app/study/ImageCenterFile.h"
#include "app/study/MyDragCamera.h"
#include "app/study/StudyCard.h"
#include "app/ui/MyLabel.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "toolkit/TextureWidget.h"
#include "toolkit/UiCamera.h"
#include "toolkit/UiRoot.h"

namespace app {

namespace {

constexpr engine::Rect WHOLE_PICTURE{0, 0, 1, 1};
constexpr float PERCENT_PER_UNIT = 200;  // a picture's local unit is 200 % of half of it
constexpr float SIGHT_SIZE = 128;
constexpr float SIGHT_Z = -10;
// Less far towards the viewer than the sight, so that the outline does not cover it.
constexpr float EDGE_Z = -9;
constexpr int EDGES = 4;
constexpr const char* HELP = "C: choose the centre of this picture   J: its JSON text";
constexpr const char* SELECTING_HELP = "click: centre   + / -: widest aspect   J: JSON   C: done";

std::string Fixed(float value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

// A text as it stands between the quotes of a JSON string.
std::string JsonText(std::string_view text) {
  const std::string quoted = engine::Json::Quote(text);
  return quoted.substr(1, quoted.size() - 2);
}

std::string VectorText(const engine::Vector3& v) {
  return "(" + engine::FloatToString(v.x) + ", " + engine::FloatToString(v.y) + ", " + engine::FloatToString(v.z) +
         ")";
}

// The author reads the texts on the terminal that started the tool.
void Print(const std::string& text) { std::cout << text << std::endl; }

// One step of the widest aspect from its value in force (below 1 is the default, 2).
float StepAspect(float value, float step) {
  // A stored 0 steps down from 2, so a step of -0.1 gives 1.9, while a step up stays at 2. The
  // rounding to hundredths keeps repeated steps from gathering float errors.
  const float inForce = value >= 1 ? value : SelectImageCenter::MAX_ASPECT_LIMIT;
  return std::clamp(std::round((inForce + step) * 100) / 100, 1.0f, SelectImageCenter::MAX_ASPECT_LIMIT);
}

}  // namespace

// Fills numbered places and turns doubled braces into single ones: "{{x:{0}}}" with "5" gives
// "{x:5}". A place that is malformed or has no argument is copied as it stands, and inserted
// arguments are not searched for places again.
std::string SelectImageCenter::Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    if ((ch == '{' || ch == '}') && i + 1 < pattern.size() && pattern[i + 1] == ch) {
      out += ch;
      ++i;
      continue;
    }
    if (ch == '{') {
      const size_t close = pattern.find('}', i);
      size_t index = 0;
      const char* first = pattern.data() + i + 1;
      // With no closing brace the range is empty, so the number fails to parse and the brace is
      // copied as text.
      const char* last = close == std::string_view::npos ? first : pattern.data() + close;
      const auto [end, error] = std::from_chars(first, last, index);
      // The number must fill the whole space between the braces; "{0:x}" is therefore no place.
      if (close != std::string_view::npos && error == std::errc() && end == last && index < args.size()) {
        out += args[index];
        // The loop's own step then moves past the closing brace.
        i = close;
        continue;
      }
    }
    out += ch;
  }
  return out;
}

void SelectImageCenter::Awake() {
  if (!myDragCamera) myDragCamera = GetComponent<MyDragCamera>();
}

void SelectImageCenter::Start() {
  // Selecting starts from a key, so a value set in the scene is dropped.
  selectNow = false;
  RefreshTexts();
}

void SelectImageCenter::Update() {
  // Keys come first, so that a key press takes effect within the same frame.
  ReadKeys();
  if (generateJSON) {
    // Cleared before the work, so one request prints the text once.
    generateJSON = false;
    jsonStr = FilledJson();
    if (!jsonStr.empty()) Print(jsonStr);
  }
  // The tool's tap area covers the screen, as the picture does.
  if (MyUtils::IsScreenResolutionChanged(_savedResolution)) {
    // The adjustment turns the screen's pixels into interface units for the scale below.
    const float adj = toolkit::UiRoot::GetPixelSizeAdjustment(&Owner());
    GetTransform().SetLocalScale(
        {adj * static_cast<float>(engine::Screen::Width()), adj * static_cast<float>(engine::Screen::Height()), 1});
    if (textLabel) textLabel->ApplyScreenWidthPercent();
  }
  if (selectNow) {
    if (!selecting) BeginSelecting();
    // BeginSelecting refuses when no loaded card is selected, and leaves selecting false.
    if (!selecting) return;
    // The card can be destroyed or unloaded while its centre is being chosen. EndSelecting must
    // still run then, or dragging would stay disabled.
    if (!card || !card->isLoaded || !card->info) {
      selectNow = false;
      EndSelecting();
      return;
    }
    maxAspect = std::clamp(maxAspect, 0.0f, MAX_ASPECT_LIMIT);
    // Once stored, the two values are equal again, so a change of the aspect is saved once and not
    // on each frame.
    if (maxAspect != card->info->imageCenter.z) {
      card->info->imageCenter.z = maxAspect;
      RefreshTexts();
      SaveCenter();
    }
    // Repeated each frame because the picture's size and framing can change under the marks.
    PlaceMarks();
  } else if (selecting) {
    EndSelecting();
  }
}

// The card is re-framed by others now and then (a change of the screen): it keeps showing the
// whole picture while its centre is chosen.
void SelectImageCenter::LateUpdate() {
  if (selecting && image && image->UvRect() != WHOLE_PICTURE) image->SetUvRect(WHOLE_PICTURE);
}

void SelectImageCenter::ReadKeys() {
  for (const char ch : engine::Input::Current().InputString()) {
    switch (ch) {
      case 'c':
      case 'C': selectNow = !selectNow; break;
      case 'j':
      case 'J': generateJSON = true; break;
      case '+':
      // The signs that share a key with plus and minus on common keyboards count too, so Shift
      // does not matter.
      case '=':
        if (selecting) maxAspect = StepAspect(maxAspect, ASPECT_STEP);
        break;
      case '-':
      case '_':
        if (selecting) maxAspect = StepAspect(maxAspect, -ASPECT_STEP);
        break;
      default: break;
    }
  }
}

void SelectImageCenter::BeginSelecting() {
  StudyCard* selected = cardSelector ? cardSelector->selectedCard.Get() : nullptr;
  if (!selected || !selected->isLoaded || !selected->info || !selected->image) {
    engine::Log::Warning("SelectImageCenter: no loaded card is selected");
    selectNow = false;
    return;
  }
  selecting = true;
  // Otherwise a press meant to choose the centre would also drag the row of cards.
  if (myDragCamera) myDragCamera->SetEnabled(false);
  card = selected;
  image = selected->image;
  // Taken from this card before Update compares it; a value left from the previous card would be
  // written into this one.
  maxAspect = card->info->imageCenter.z;
  card->disableCardPlay = true;
  image->SetUvRect(WHOLE_PICTURE);
  // The marks sit on the card, so that they move and scale with its picture.
  if (engine::SceneObject* made = sightTemplate.Instantiate(&card->Owner())) {
    made->GetTransform().SetLocalScale({SIGHT_SIZE, SIGHT_SIZE, 1});
    made->GetTransform().SetLocalPosition({0, 0, SIGHT_Z});
    sight = made;
  }
  // PlaceMarks needs the full number of edges, so without a template the outline is left out and
  // the sight still works.
  for (int i = 0; i < EDGES && edgeTemplate; ++i) _edges.emplace_back(edgeTemplate.Instantiate(&card->Owner()));
  engine::Log::Info("SelectImageCenter: " + card->imgPath);
  RefreshTexts();
  PlaceMarks();
}

void SelectImageCenter::EndSelecting() {
  selecting = false;
  // Called while card is still set but selecting is already false: the label returns to the help
  // line and the centre texts keep the last values.
  RefreshTexts();
  if (myDragCamera) myDragCamera->SetEnabled(true);
  if (StudyCard* edited = card.Get()) {
    // Frames the picture by the centre just chosen, in place of the whole picture shown during the
    // choice.
    edited->ApplyAspectFactor();
    edited->disableCardPlay = false;
  }
  // The marks belong to the card, which lives on, so they have to be destroyed here.
  if (sight) engine::Destroy(sight.Get());
  for (const auto& edge : _edges)
    if (edge) engine::Destroy(edge.Get());
  _edges.clear();
  sight.Reset();
  card.Reset();
  image.Reset();
}

void SelectImageCenter::PlaceMarks() {
  if (!card || !image) return;
  // The picture's local scale is its size on the card. A centre of x = 50 on a picture 1000 wide
  // puts the sight at 50 / 200 * 1000 = 250 right of the middle.
  const engine::Vector3 size = image->GetTransform().LocalScale();
  const engine::Vector3& center = card->info->imageCenter;
  if (sight)
    sight->GetTransform().SetLocalPosition(
        {center.x / PERCENT_PER_UNIT * size.x, center.y / PERCENT_PER_UNIT * size.y, SIGHT_Z});

  // The outline of what this screen shows of the picture once the card is framed.
  const std::optional<CardFraming> framing = card->Framing(card->imageScale);
  // With no framing to show, the edges stay where they were and just the sight has moved.
  if (!framing || _edges.size() != EDGES) return;
  const engine::Rect uv = framing->Uv();
  // The picture's shown part runs from 0 to 1, the card's space from the middle. With x 0.1, width
  // 0.8 and size 1000 the edges lie at -400 and 400.
  const float left = (uv.x - 0.5f) * size.x, right = (uv.x + uv.width - 0.5f) * size.x;
  const float bottom = (uv.y - 0.5f) * size.y, top = (uv.y + uv.height - 0.5f) * size.y;
  const struct {
    engine::Vector2 center, length;  // length along x or y; the other side is the line
  } lines[EDGES] = {{{left, (bottom + top) / 2}, {0, top - bottom}},
                    {{right, (bottom + top) / 2}, {0, top - bottom}},
                    {{(left + right) / 2, bottom}, {right - left, 0}},
                    {{(left + right) / 2, top}, {right - left, 0}}};
  for (int i = 0; i < EDGES; ++i) {
    engine::SceneObject* edge = _edges[static_cast<size_t>(i)].Get();
    auto* widget = edge ? edge->GetComponent<toolkit::TextureWidget>() : nullptr;
    if (!widget) continue;
    // The smaller side is the thickness. It can be read back from the widget on later frames, as
    // long as the edge is longer than it is thick.
    const float line = std::min(widget->Width(), widget->Height());
    const engine::Vector2 length = lines[i].length;
    // The added thickness closes the corners: an edge 400 long with a line of 4 becomes 404 by 4.
    widget->SetSize(length.x > 0 ? length.x + line : line, length.y > 0 ? length.y + line : line);
    edge->GetTransform().SetLocalPosition({lines[i].center.x, lines[i].center.y, EDGE_Z});
  }
}

void SelectImageCenter::OnClick() {
  if (!selecting) {
    // Not choosing: a tap on the picture, as the card itself takes it.
    if (cardSelector) cardSelector->OnClick();
    return;
  }
  if (!card || !card->info || !image) return;
  // The last hit is the fallback; with a touch and a camera at hand, the point is worked out from
  // the touch's present position.
  engine::Vector3 world = toolkit::UiCamera::LastHitPoint();
  const toolkit::UiCamera::TouchState* touch = toolkit::UiCamera::CurrentTouch();
  const toolkit::UiCamera* camera = toolkit::UiCamera::CurrentCamera();
  if (touch && camera && camera->GetCamera())
    world = camera->GetCamera()->ScreenToWorldPoint({touch->position.x, touch->position.y, 0});
  const engine::Vector3 local = image->GetTransform().InverseTransformPoint(world);
  engine::Vector3& center = card->info->imageCenter;
  // To the thousandth, as the texts give it: the record, the texts and the file agree.
  const auto percent = [](float unit) {
    // Local units run from -0.5 to 0.5 over the picture, so 0.25 becomes 50. A click outside it is
    // held at the border: 0.6 gives 120, stored as 100.
    return std::clamp(std::round(unit * PERCENT_PER_UNIT * 1000) / 1000, -100.0f, 100.0f);
  };
  center.x = percent(local.x);
  center.y = percent(local.y);
  RefreshTexts();
  engine::Log::Info("imageCenter = " + VectorText(center) + " str=" + imageCenterStr);
  Print(imageCenterStr);
  Print(jsonImageCenterStr);
  // Saved last, once the record holds both coordinates; z is stored with them unchanged.
  SaveCenter();
}

void SelectImageCenter::RefreshTexts() {
  // The field is public and this method also runs outside Update's own clamping, so the range is
  // kept here too.
  maxAspect = std::clamp(maxAspect, 0.0f, MAX_ASPECT_LIMIT);
  const StudyCard* edited = card.Get();
  if (edited && edited->info) {
    const engine::Vector3& c = edited->info->imageCenter;
    imageCenterStr = ".c(" + Fixed(c.x, 3) + "f, " + Fixed(c.y, 3) + "f, " + Fixed(maxAspect, 2) + "f)";
    // The doubled braces become the object's own: a centre of (12.5, -3) with aspect 1.5 gives
    // "imageCenter: {x:12.500, y:-3.000, z:1.500},".
    jsonImageCenterStr = Format("imageCenter: {{x:{0}, y:{1}, z:{2}}},", {Fixed(c.x, 3), Fixed(c.y, 3), Fixed(maxAspect, 3)});
  }
  if (MyLabel* label = textLabel.Get())
    label->SetText(selecting && edited ? edited->imgPath + "\n" + jsonImageCenterStr + "\n" + SELECTING_HELP : HELP);
}

// Works on the selector's current card, so it needs no selecting. An empty result, when there is
// no card or info, makes Update print nothing.
std::string SelectImageCenter::FilledJson() const {
  const StudyCard* selected = cardSelector ? cardSelector->selectedCard.Get() : nullptr;
  if (!selected || !selected->info) return "";
  const StudyCardInfo& info = *selected->info;
  const CopyrightInfo& copyright = info.imageCopyright;
  const engine::Vector3& c = info.imageCenter;
  const engine::Vector3& s = info.scaleFactor;
  using engine::FloatToString;
  // The order is the contract with the pattern: 0 to 3 are the credit's texts, 4 to 6 the centre,
  // 7 to 9 the scale factor. The texts are escaped because they may contain quotes.
  return Format(jSON, {JsonText(copyright.imageName), JsonText(copyright.author), JsonText(copyright.license),
                       JsonText(copyright.url), FloatToString(c.x), FloatToString(c.y), FloatToString(c.z),
                       FloatToString(s.x), FloatToString(s.y), FloatToString(s.z)});
}

void SelectImageCenter::SaveCenter() {
  // An empty path turns saving off; the centre then lives just in the card's info and the printed
  // texts.
  if (centersFile.empty() || !card || !card->info) return;
  // Save logs its own failure, so this returns without a second message. The entry's key is the
  // card's image path.
  if (!ImageCenterFile(centersFile).Save(card->imgPath, card->info->imageCenter)) return;
  const std::string line = "SelectImageCenter: " + card->imgPath + " " + VectorText(card->info->imageCenter) +
                           " saved to " + centersFile.string();
  engine::Log::Info(line);
  Print(line);
}

const engine::MessageTable* SelectImageCenter::Messages() const {
  static constexpr engine::MessageHandler handlers[] = {
      engine::Handler<&SelectImageCenter::OnClick>("OnClick"),
  };
  static constexpr engine::MessageTable table{handlers};
  return &table;
}

}  // namespace app
