#pragma once

#include "engine/platform/HttpClient.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <httplib.h>
#include <string>
#include <thread>

// A real HTTP server on 127.0.0.1 and an ephemeral port, running on its own thread for one test.
class LoopbackServer {
public:
    // Routes are added before the server starts answering. With a fixedPort the server takes that port
    // (a server coming back where an earlier one stopped); Port() is 0 when it cannot.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes = {}, int fixedPort = 0) {
        if (routes) routes(server);
        if (fixedPort == 0)
            port = server.bind_to_any_port("127.0.0.1");
        else
            port = server.bind_to_port("127.0.0.1", fixedPort) ? fixedPort : 0;
        if (port <= 0) return;
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() only ends a server that is already running.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Stop() {
        stopping = true;
        server.stop();
        if (thread.joinable()) thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    int Port() const { return port; }
    bool Stopping() const { return stopping; }

private:
    httplib::Server server;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

// Polls until the condition holds; gives up after a generous deadline so a broken client fails the test
// instead of hanging it.
inline bool PollUntil(engine::HttpClient& client, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Polls for a while regardless, to give a callback that must not come the chance to come.
inline void PollFor(engine::HttpClient& client, std::chrono::milliseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
