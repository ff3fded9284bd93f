/*
 * Sets itself up on enable, then on each update either destroys its own object once the network
 * answers or turns the spinner.
 */
#include "game/ui/NotNetworkPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Network.h"
#include "engine/ui/Image.h"

void NotNetworkPanel::OnEnable() {
    Init();
}

void NotNetworkPanel::Update() {
    if (engine::Network::InternetReachable()) {
        // The return keeps the spinner code from running after the object has been marked for
        // destruction.
        engine::Object::Destroy(GetGameObject());
        return;
    }
    if (load) load->GetTransform()->Rotate(engine::Vector3(0, 0, -1)); // clockwise
}
