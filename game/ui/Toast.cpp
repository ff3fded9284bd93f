/*
 * Each activation starts a countdown that ends by deactivating the toast's object.
 */
#include "game/ui/Toast.h"

#include "engine/core/GameObject.h"

void Toast::OnEnable() {
    StartRoutine(HideLater());
}

engine::Routine Toast::HideLater() {
    co_await engine::WaitForSeconds(kShowSeconds);
    GetGameObject()->SetActive(false);
}
