/*
 * Points a menu tile at a card set, gives it the set's picture and toggles its advertisement sign.
 * Each linked part is checked before use, so an item built without one still gets the rest.
 */
#include "app/ads/AdCard.h"

#include "app/content/CardSetInfo.h"
#include "app/navigation/MainMenuItem.h"
#include "app/study/MyDragCamera.h"
#include "app/study/MyDraggableCamera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ResourceStore.h"
#include "engine/SceneObject.h"
#include "toolkit/TextureWidget.h"

namespace app {

void AdCard::Init(std::string_view cardSetId, const CardSetInfo& cardSetInfo, bool showAdSign, bool zMoreAppResPath) {
  if (mainMenuItem) mainMenuItem->cardSetId = std::string(cardSetId);
  // A camera already assigned is kept; only an empty slot is filled with the one found in the
  // scene.
  if (auto* drag = Owner().GetComponent<MyDragCamera>(); drag && !drag->draggableCamera)
    drag->draggableCamera = GetEngine().FindObjectOfType<MyDraggableCamera>();
  const std::string path = zMoreAppResPath ? "zMoreApps/Icons/" + cardSetInfo.resourcePath
                                           : cardSetInfo.resourcePath + "/Images/icon";
  auto texture = GetEngine().Resources().LoadTexture(path);
  auto* widget = Owner().GetComponentInChildren<toolkit::TextureWidget>();
  if (texture && widget) {
    widget->SetTexture(std::move(texture));
  } else {
    engine::Log::Error("AdCard Image not found: " + path);
  }
  if (adSign) adSign->SetActive(showAdSign);
}

}  // namespace app
