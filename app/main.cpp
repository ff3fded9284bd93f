#include "castaway/Version.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("castaway %s\n", castaway::kVersion);
            return 0;
        }
    }
    return 0;
}
