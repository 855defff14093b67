/*
 * Compares the month on the device's clock with 10, October.
 */
#include "app/localization/HideIfNotHalloween.h"

#include "engine/Device.h"

namespace app {

bool HideIfNotHalloween::KeepsObject() const { return engine::Device::Now().month == 10; }

}  // namespace app
