/*
 * Stands in for the phone's vibration with one log line.
 */
#include "engine/platform/Vibration.h"

#include "engine/core/Log.h"

namespace engine {

void Vibration::Vibrate() {
    Log::Info("Vibrate");
}

} // namespace engine
