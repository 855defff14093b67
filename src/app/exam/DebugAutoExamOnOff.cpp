/*
 * Holds one process-wide switch and applies it to the button's objects on request.
 */
#include "app/exam/DebugAutoExamOnOff.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace app {

bool DebugAutoExamOnOff::_debugAutoExamON = false;

bool DebugAutoExamOnOff::Toggle() {
  _debugAutoExamON = !_debugAutoExamON;
  engine::Log::Info("debugAutoExamON = " + engine::BoolToString(_debugAutoExamON));
  return _debugAutoExamON;
}

void DebugAutoExamOnOff::Refresh() {
  if (autoExamButton) autoExamButton->SetActive(_debugAutoExamON);
  // Toggle changes no object, so showing this one again takes a call of Refresh from outside.
  Owner().SetActive(_debugAutoExamON);
}

}  // namespace app
