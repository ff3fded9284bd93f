#include "content/scenes/LifetimeObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/NetWorkTime.h"
#include "game/core/TimeManager.h"
#include "game/ui/UIManager.h"

namespace {

constexpr const char* kGameManager = "GameManager";
constexpr const char* kADManager = "ADManager";

// True when it had to create the object.
bool EnsureObject(const char* name) {
    if (engine::GameObject::Find(name)) return false;
    engine::GameObject* object = engine::Resources::Instantiate(name);
    if (object) object->name = name;
    return object != nullptr;
}

} // namespace

namespace LifetimeObjects {

void Register() {
    engine::Resources::Register(kGameManager, [] {
        auto* root = engine::GameObject::Create(kGameManager);
        // The data owner wakes first: the others read the tables and the system record.
        root->AddComponent<DataManager>();
        root->AddComponent<TimeManager>();
        root->AddComponent<UIManager>();
        root->AddComponent<NetWorkTime>();
        root->AddComponent<GameManager>();
        return root;
    });
}

bool Ensure() {
    const bool createdGameManager = EnsureObject(kGameManager);
    EnsureObject(kADManager);
    return createdGameManager;
}

} // namespace LifetimeObjects
