#include "content/ContentInstaller.h"

#include "content/ui/UIContent.h"

namespace castaway {

void InstallContent() {
    InstallUIContent();
}

} // namespace castaway
