#include "content/ContentInstaller.h"

namespace castaway {

void InstallContent() {}

} // namespace castaway
