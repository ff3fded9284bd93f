#pragma once

// The mission chain and achievements.
class MissionManager {
public:
    // Creates whichever mission state lists of the progress record are missing and tops up the
    // current missions; run when game data is initialised.
    static void InitMissionData();
};
