#include "content/ContentInstaller.h"

#include "game/ads/ADManager.h"

namespace castaway {

void InstallContent() {
    ADManager::RegisterResource();
}

} // namespace castaway
