#pragma once
// The dialog "likeDialog" that asks the grown-up whether they like the app: the question and
// the answers "buttonYes" and "buttonNo", each of which records the answer and closes the
// dialog. The back key closes it unanswered. It grows from nothing as it opens.
#include "engine/Scene.h"

namespace app {

engine::ObjectTemplate MakeLikeDialogTemplate();

}  // namespace app
