/*
 * Turns the back key into a switch to scene `backLevelNo`.
 */
#include "app/navigation/ProcessBackKey.h"

#include "app/navigation/Levels.h"

namespace app {

void ProcessBackKey::OnBackKey() { Levels::SelectLevel(backLevelNo); }

}  // namespace app
