#include "content/ContentInstaller.h"

#include "content/player/PlayerContent.h"

namespace castaway {

void InstallContent() {
    InstallPlayerContent();
}

} // namespace castaway
