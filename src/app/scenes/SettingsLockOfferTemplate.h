#pragma once
// The dialog that offers the settings lock (SettingsLockOffer): a title for grown-ups, what the
// lock does, and two buttons that answer only when held ("Lock", "Not now"); a tap on either
// shows how to use them. The back key closes it unanswered.
#include "engine/Lifetime.h"
#include "engine/Scene.h"

namespace app {

class SettingsLockOffer;

engine::ObjectTemplate MakeSettingsLockOfferTemplate(engine::Handle<SettingsLockOffer> offer);

}  // namespace app
