/*
 * Checks how the outcome of HTTP requests sets the reachability that Network reports. Requests go
 * through an ordinary HttpClient and Network is only read, so the client itself must pass on its
 * results. The state is static, and each test resets it first.
 */
#include "engine/platform/Network.h"

#include "engine/platform/HttpClient.h"
#include "tests/engine/platform/LoopbackServer.h"

#include <gtest/gtest.h>

using engine::HttpClient;
using engine::HttpResponse;
using engine::Network;

namespace {

// Returns void because ASSERT_TRUE leaves the function with a plain return. The response is
// ignored, as only its effect on Network matters.
void Fetch(HttpClient& client, const std::string& url) {
    bool done = false;
    client.Get(url, {}, [&](const HttpResponse&) { done = true; });
    ASSERT_TRUE(PollUntil(client, [&] { return done; })) << url;
}

} // namespace

TEST(Network, UnknownAtStartCountsAsReachable) {
    Network::Reset();
    EXPECT_EQ(Network::State(), Network::Reachability::Unknown);
    EXPECT_TRUE(Network::InternetReachable());
}

TEST(Network, FollowsTheLatestRequestOutcome) {
    LoopbackServer up([](httplib::Server& routes) {
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    });
    LoopbackServer down;
    const std::string downUrl = down.Url("/");
    down.Stop();
    HttpClient client;
    Network::Reset();

    Fetch(client, downUrl);
    EXPECT_FALSE(Network::InternetReachable());
    Fetch(client, "file:///etc/hostname"); // says nothing about the network
    EXPECT_FALSE(Network::InternetReachable());
    Fetch(client, up.Url("/missing")); // any response means the network works
    EXPECT_EQ(Network::State(), Network::Reachability::Reachable);
    // Tried again in the reachable state: a refused URL that counted as either success or failure
    // would flip one of the two states.
    Fetch(client, "file:///etc/hostname");
    EXPECT_TRUE(Network::InternetReachable());
    Fetch(client, downUrl);
    EXPECT_FALSE(Network::InternetReachable());
}
