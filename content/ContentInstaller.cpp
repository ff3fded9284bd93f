#include "content/ContentInstaller.h"

#include "content/effects/EffectContent.h"
#include "content/ui/UIContent.h"
#include "engine/platform/NativeToast.h"
#include "game/ads/ADManager.h"
#include "game/ui/UIManager.h"

namespace castaway {

void InstallContent() {
    ADManager::RegisterResource();
    InstallUIContent();
    InstallEffectContent();
    // Toasts the native side asks for appear as the game's own.
    engine::NativeToast::SetHandler([](const std::string& text) { UIManager::ShowToast(text, false); });
}

} // namespace castaway
