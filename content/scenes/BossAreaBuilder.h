#pragma once

// Registers "Scene/VolcanoScene", "Scene/ForestScene" and "Scene/DesertScene": walled arenas dressed
// by ArenaBuilder, each with its arrival point "startPos", under "BossScenes" the portal "BigScene"
// back to the island, and the spawn area of its boss (the fire dragon, the ape king, the scorpion).
void RegisterBossAreas();
