#pragma once
// The parental gate dialog "ParentalGate": a title, the instruction, the digits to tap in words,
// a line of feedback after a wrong answer or while the gate is locked, the digits entered so far,
// a keypad of ten buttons "digit0" ... "digit9" (1 2 3 / 4 5 6 / 7 8 9 / 0, each larger than an
// adult's fingertip) and a close control "buttonCancel". The back key cancels like the close
// control. On a wide canvas the texts sit beside the keypad, on a tall one above it; the dialog
// shrinks to fit a small canvas. It grows from nothing as it opens.
#include "engine/Scene.h"

namespace app {

engine::ObjectTemplate MakeParentalGateTemplate();

}  // namespace app
