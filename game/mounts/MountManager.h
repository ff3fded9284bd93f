#pragma once

#include <string>

// The roster of owned mounts, reached through Instance(). This is the part the game screen calls;
// the roster itself (spawning, orders, healing) comes with the mount work and each request is logged
// meanwhile.
class MountManager {
public:
    static MountManager& Instance();

    // Makes a deployed mount follow the player; the caller puts its record into CurrentMounts first.
    void SetCurrentMount(const std::string& soloID);
    // Stops a mount following and sends it home.
    void MountRest(const std::string& soloID);

private:
    MountManager() = default;
};
