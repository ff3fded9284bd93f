/*
 * Provides a single mount manager, created on the first Instance() call, and logs each follow or
 * rest request.
 */
#include "game/mounts/MountManager.h"

#include "engine/core/Log.h"

MountManager& MountManager::Instance() {
    static MountManager manager;
    return manager;
}

void MountManager::SetCurrentMount(const std::string& soloID) {
    engine::Log::Info("mount follows: " + soloID);
}

void MountManager::MountRest(const std::string& soloID) {
    engine::Log::Info("mount rests: " + soloID);
}
