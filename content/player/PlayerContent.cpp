/*
 * Ties each resource path of the player set to its builder function; registering passes the
 * functions on without calling them.
 */
#include "content/player/PlayerContent.h"

#include "content/player/PlayerPrefab.h"
#include "content/ui/ResurgencePanelPrefab.h"
#include "engine/core/Resources.h"

void InstallPlayerContent() {
    engine::Resources::Register("Player/Player", BuildPlayer);
    engine::Resources::Register("Player/CameraRig", BuildCameraRig);
    engine::Resources::Register("UIPanel/ResurgencePanel", BuildResurgencePanel);
}
