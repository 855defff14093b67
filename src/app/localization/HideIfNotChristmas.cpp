/*
 * Tests the device clock's month, read once so both comparisons agree.
 */
#include "app/localization/HideIfNotChristmas.h"

#include "engine/Device.h"

namespace app {

bool HideIfNotChristmas::KeepsObject() const {
  const int month = engine::Device::Now().month;
  return month == 12 || month == 1;
}

}  // namespace app
