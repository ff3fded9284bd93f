#include "tests/support/XvfbDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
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

// The process id written in a display's lock file, or -1.
pid_t LockOwner(const std::string& n) {
    std::ifstream lock("/tmp/.X" + n + "-lock");
    long pid = -1;
    return lock >> pid ? static_cast<pid_t>(pid) : -1;
}

// Starts Xvfb on the display; true once that server (not another one that won the display) accepts
// connections. The server is left in `server` either way, -1 when it is gone.
bool Start(const std::string& n, pid_t& server) {
    server = fork();
    if (server == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string arg = ":" + n;
        execl(kServer, "Xvfb", arg.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr);
        _exit(127);
    }
    if (server < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists("/tmp/.X11-unix/X" + n) && LockOwner(n) == server) return true;
        int status = 0;
        if (waitpid(server, &status, WNOHANG) == server) {
            server = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
} // namespace

bool XvfbDisplay::Available() {
    return access(kServer, X_OK) == 0;
}

XvfbDisplay::XvfbDisplay() {
    if (!Available()) return;
    int display = 100 + static_cast<int>(getpid() % 400);
    // Another test may take the same free display at the same moment: its server wins, ours exits, and
    // the next free one is tried.
    for (int tries = 0; tries < 100; ++tries, ++display) {
        if (Taken(display)) continue;
        const std::string n = std::to_string(display);
        if (Start(n, server)) {
            name = ":" + n;
            return;
        }
        if (server > 0) return;
    }
}

XvfbDisplay::~XvfbDisplay() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
}
