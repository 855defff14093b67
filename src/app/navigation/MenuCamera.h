#pragma once
// The menu camera's scroll position handed from the main menu to the next scene and back, so
// that the child returns to the same place in the row of tiles.
namespace app {

class MyDraggableCamera;

// Stores the local x of the engine camera on `cam`'s object under "CameraPosX"; nothing without
// a drag camera or an engine camera.
void StoreCameraPosX(const MyDraggableCamera* cam);

}  // namespace app
