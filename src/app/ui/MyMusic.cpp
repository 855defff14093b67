#include "app/ui/MyMusic.h"

namespace app {

bool MyMusic::_mute = false;

}  // namespace app
