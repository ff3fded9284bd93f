#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/core/EventCallBack.h"

#include <string>

class NetWorkTime;

namespace engine {
class GameObject;
}

// Lives for the whole run on the object "GameManager" with the data, timer and web-clock services:
// brings up the loading screen for scene changes, watches the network, and writes the save files when
// the application quits.
class GameManager : public engine::Behaviour {
public:
    static inline engine::Handle<GameManager> instance;

    engine::Handle<NetWorkTime> networkTime;
    bool isOpenAd = true;
    bool isLower = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationQuit() override;

    // Shows the loading panel and starts loading the scene; finishCallBack runs when the bar is full.
    void LoadScenes(const std::string& sceneName, EventCallBack finishCallBack);

private:
    void WatchNetwork();

    // The no-network notice while it is up (it destroys itself when the network is back).
    engine::Handle<engine::GameObject> networkNotice;
};
