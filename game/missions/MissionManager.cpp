#include "game/missions/MissionManager.h"

void MissionManager::InitMissionData() {}
