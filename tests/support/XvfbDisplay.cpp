/*
 * Starts Xvfb as a child process and waits for its socket file to appear; a filled name is the
 * sign of success, and the destructor stops and reaps the server.
 */
#include "tests/support/XvfbDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
constexpr const char* kServer = "/usr/bin/Xvfb";

bool Taken(int display) {
    const std::string n = std::to_string(display);
    return std::filesystem::exists("/tmp/.X" + n + "-lock") ||
           std::filesystem::exists("/tmp/.X11-unix/X" + n);
}
} // namespace

bool XvfbDisplay::Available() {
    return access(kServer, X_OK) == 0;
}

XvfbDisplay::XvfbDisplay() {
    if (!Available()) return;
    // Process 1234 starts at 100 + 34 = 134, so parallel test processes mostly try different
    // numbers first.
    int display = 100 + static_cast<int>(getpid() % 400);
    for (int tries = 0; tries < 100 && Taken(display); ++tries)
        ++display;
    const std::string n = std::to_string(display);
    server = fork();
    if (server == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string arg = ":" + n;
        execl(kServer, "Xvfb", arg.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr);
        // Reached only when execl fails; the parent then sees the child end.
        _exit(127);
    }
    if (server < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists("/tmp/.X11-unix/X" + n)) {
            name = ":" + n;
            return;
        }
        int status = 0;
        if (waitpid(server, &status, WNOHANG) == server) {
            // The child has been reaped, so its id must not be signalled by the destructor. After
            // a timeout the id stays, and the server is still stopped.
            server = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

XvfbDisplay::~XvfbDisplay() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
}
