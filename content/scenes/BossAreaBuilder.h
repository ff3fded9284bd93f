#pragma once

// Registers "Scene/VolcanoScene", "Scene/ForestScene" and "Scene/DesertScene": walled arenas, each
// with its arrival point "startPos" and, under "BossScenes", the portal "BigScene" back to the island.
void RegisterBossAreas();
