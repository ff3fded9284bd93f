#pragma once

// Registers the scene "GameScene" and the boss areas "Scene/VolcanoScene", "Scene/ForestScene" and
// "Scene/DesertScene".
void RegisterGameScene();
