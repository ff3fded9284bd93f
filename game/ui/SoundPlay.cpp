/*
 * Connects the object's Button to the shared SoundManager: Start adds a click listener and keeps
 * its id, which OnDestroy uses to remove it again.
 */
#include "game/ui/SoundPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/SoundManager.h"
#include "game/core/SoundName.h"

void SoundPlay::Start() {
    engine::Button* own = GetComponent<engine::Button>();
    if (!own) {
        engine::Log::Warning("SoundPlay on \"" + GetGameObject()->name + "\" has no Button");
        return;
    }
    button = own;
    listenerId = own->onClick.AddListener([this] { OnClick(); });
}

void SoundPlay::OnDestroy() {
    // The handle stays unset when Start found no Button.
    if (button) button->onClick.RemoveListener(listenerId);
}

void SoundPlay::OnClick() {
    if (SoundManager::instance)
        SoundManager::instance->PlaySound(soundName, soundName == SoundName::button ? kButtonVolume : volume);
}
