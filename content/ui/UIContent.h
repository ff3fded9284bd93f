#pragma once

// Registers the generic panels ("UIPanel/PopUpPanel", ...), the toast ("UI/toast") and their sprites
// with the engine's resources. Call once at start-up (again after Engine::Reset in tests).
void InstallUIContent();
