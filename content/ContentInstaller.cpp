#include "content/ContentInstaller.h"

#include "content/ui/UIContent.h"
#include "game/ads/ADManager.h"

namespace castaway {

void InstallContent() {
    ADManager::RegisterResource();
    InstallUIContent();
}

} // namespace castaway
