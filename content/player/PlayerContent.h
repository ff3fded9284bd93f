#pragma once

// Registers the player ("Player/Player"), the camera rig ("Player/CameraRig") and the resurrection
// window ("UIPanel/ResurgencePanel"). Call once at start-up (again after Engine::Reset in tests).
void InstallPlayerContent();
