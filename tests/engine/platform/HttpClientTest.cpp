/*
 * Runs HttpClient against a real HTTP server on the loopback address, with one route for each
 * behaviour under test. A request started with Get is answered through a callback that runs inside
 * Poll, so something has to keep polling. Fetch does this for the simple tests and hands back the
 * finished response. Tests that care when or how often a callback runs call Get and Poll
 * themselves and count the calls.
 */
#include "engine/platform/HttpClient.h"

#include "tests/engine/platform/LoopbackServer.h"

#include <gtest/gtest.h>
#include <optional>

using engine::HttpClient;
using engine::HttpOptions;
using engine::HttpResponse;

namespace {

constexpr std::size_t kLimit = HttpClient::kMaxResponseBytes;

// Four rounds of the 256 byte values give 1024 bytes. NUL, line ends and bytes that are not valid
// UTF-8 are among them, so a body cut at a NUL or converted as text would not compare equal.
std::string Binary() {
    std::string bytes;
    for (int round = 0; round < 4; ++round)
        for (int b = 0; b < 256; ++b)
            bytes.push_back(static_cast<char>(b));
    return bytes;
}

// The slow route keeps a reference to self, so self must outlive the routes; the fixture passes
// the very server that owns them.
void AddRoutes(httplib::Server& server, const LoopbackServer& self) {
    server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Test", "one");
        // The headers are a multimap, so emplace adds a second X-Multi line instead of replacing
        // the first. The client is expected to join the two as "a, b".
        res.headers.emplace("X-Multi", "a");
        res.headers.emplace("X-Multi", "b");
        res.set_content("hi", "text/plain");
    });
    server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
        res.set_content("status body", "text/plain");
    });
    server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-First", "1");
        res.set_redirect("/hello");
    });
    server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        // Starts as a valid HTTP request and leaves HTTP only at the redirect, so checking just
        // the first URL would not stop it.
        res.set_redirect("file:///etc/passwd");
    });
    server.Get("/image", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Binary(), "image/png");
    });
    server.Get(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "application/octet-stream");
    });
    server.Get("/endless", [](const httplib::Request&, httplib::Response& res) { // chunked, no length
        res.set_chunked_content_provider("application/octet-stream",
                                         [](size_t offset, httplib::DataSink& sink) {
                                             // The offset grows with each chunk. The route ends
                                             // only past twice the limit, so a client that did not
                                             // stop by itself would take in more than kLimit, yet
                                             // the transfer is still finite.
                                             if (offset > 2 * kLimit) {
                                                 sink.done();
                                                 return true;
                                             }
                                             const std::string chunk(65536, 'y');
                                             return sink.write(chunk.data(), chunk.size());
                                         });
    });
    server.Get("/slow", [&self](const httplib::Request&, httplib::Response& res) {
        // 300 naps of 10 ms hold the answer back for about three seconds. The Stopping check ends
        // the wait early, so that stopping the server does not have to sit it out.
        for (int i = 0; i < 300 && !self.Stopping(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content("late", "text/plain");
    });
}

// The client is declared after the server and is therefore destroyed first, while the server is
// still there to talk to.
class HttpClientTest : public ::testing::Test {
protected:
    // Runs one request to completion and returns its response.
    HttpResponse Fetch(const std::string& url, HttpOptions options = {}) {
        // Stays empty until the callback runs. If PollUntil gives up, the failure is recorded and
        // a default response is returned, so the caller's checks still have something to look at.
        std::optional<HttpResponse> result;
        client.Get(url, options, [&](const HttpResponse& response) { result = response; });
        EXPECT_TRUE(PollUntil(client, [&] { return result.has_value(); })) << url;
        return result.value_or(HttpResponse{});
    }

    // The lambda names server inside its own initialiser. That works because only a reference is
    // taken here; the slow route first reads it when a request arrives, after construction has
    // finished.
    LoopbackServer server{[this](httplib::Server& routes) { AddRoutes(routes, server); }};
    HttpClient client;
};

} // namespace

TEST_F(HttpClientTest, ReadsStatusHeadersAndBody) {
    const HttpResponse response = Fetch(server.Url("/hello"));
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hi");
    EXPECT_EQ(response.error, "");
    // Header names are looked up without regard to case, whatever case the server sent.
    for (const char* name : {"X-Test", "x-test", "X-TEST"}) {
        const auto it = response.headers.find(name);
        ASSERT_NE(it, response.headers.end()) << name;
        EXPECT_EQ(it->second, "one");
    }
    EXPECT_EQ(response.headers.at("x-multi"), "a, b");
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(HttpClientTest, StatusCodesOutside2xxAreNotOk) {
    struct Case {
        long status;
        bool ok;
    };
    // 299 is the last status that counts as ok. A failing status still arrives in full, with the
    // error text built from it: 404 gives "HTTP 404", while an ok status leaves the error empty.
    for (const Case c : {Case{200, true}, Case{201, true}, Case{299, true}, Case{400, false},
                         Case{404, false}, Case{500, false}, Case{503, false}}) {
        const HttpResponse response = Fetch(server.Url("/status/" + std::to_string(c.status)));
        EXPECT_EQ(response.status, c.status);
        EXPECT_EQ(response.ok, c.ok) << c.status;
        EXPECT_EQ(response.error, c.ok ? "" : "HTTP " + std::to_string(c.status));
    }
}

TEST_F(HttpClientTest, HeadRequestReadsHeadersWithoutBody) {
    // The /hello route would send "hi" as its body, so the empty body below shows that only the
    // headers were taken.
    const HttpResponse response = Fetch(server.Url("/hello"), {.headersOnly = true});
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.headers.at("x-test"), "one");
    EXPECT_EQ(response.body, "");
}

TEST_F(HttpClientTest, FollowsRedirectsAndKeepsTheFinalHeadersOnly) {
    const HttpResponse response = Fetch(server.Url("/redirect"));
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.body, "hi");
    // X-First is sent with the redirect and X-Test by /hello, so the two counts show that headers
    // gathered on the first hop are gone once the second answers.
    EXPECT_EQ(response.headers.count("X-First"), 0u);
    EXPECT_EQ(response.headers.count("X-Test"), 1u);
}

TEST_F(HttpClientTest, DownloadsBinaryBodiesByteForByte) {
    const HttpResponse response = Fetch(server.Url("/image"));
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.body, Binary());
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreFetched) {
    // The list mixes other schemes, a redirect to another scheme and text that is no URL. Each
    // must end in an error through the callback, not in silence.
    for (const std::string& url : {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/"),
                                   std::string("dict://127.0.0.1/"), std::string("gopher://127.0.0.1/"),
                                   server.Url("/to-file"), std::string("not a url")}) {
        int calls = 0;
        HttpResponse seen;
        client.Get(url, {}, [&](const HttpResponse& response) {
            ++calls;
            seen = response;
        });
        // Even a URL that can be refused at once must not call back from Get. This has to be
        // checked before PollUntil, which would let the callback run and hide the difference.
        EXPECT_EQ(calls, 0) << "called back from inside Get: " << url;
        ASSERT_TRUE(PollUntil(client, [&] { return calls > 0; })) << url;
        EXPECT_FALSE(seen.ok) << url;
        EXPECT_NE(seen.error, "") << url;
        // "root:" is text expected in /etc/passwd, so finding it would mean the local file had
        // been read.
        EXPECT_EQ(seen.body.find("root:"), std::string::npos) << url;
    }
}

TEST_F(HttpClientTest, ResponsesAboveTheLimitFail) {
    const HttpResponse exact = Fetch(server.Url("/sized/" + std::to_string(kLimit - 4096)));
    EXPECT_TRUE(exact.ok) << exact.error;
    // /sized announces its length up front, while /endless is chunked, so there the excess shows
    // only as data arrives. In both cases the body handed over must stay within the limit.
    for (const std::string& path : {"/sized/" + std::to_string(kLimit + 1), std::string("/endless")}) {
        const HttpResponse response = Fetch(server.Url(path));
        EXPECT_FALSE(response.ok) << path;
        EXPECT_NE(response.error.find("larger than"), std::string::npos) << path << ": " << response.error;
        EXPECT_LE(response.body.size(), kLimit) << path;
    }
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePollOnTheCallingThread) {
    // True only while Poll runs, so a callback made from Get or during the sleeps finds it false
    // and fails the test.
    bool polling = false;
    int calls = 0;
    for (int i = 0; i < 5; ++i) {
        client.Get(server.Url("/hello"), {}, [&](const HttpResponse&) {
            EXPECT_TRUE(polling);
            EXPECT_EQ(std::this_thread::get_id(), std::this_thread::get_id());
            ++calls;
        });
    }
    const auto testThread = std::this_thread::get_id();
    client.Get(server.Url("/hello"), {}, [&](const HttpResponse&) {
        EXPECT_EQ(std::this_thread::get_id(), testThread);
        ++calls;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the server has answered by now
    EXPECT_EQ(calls, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls by hand instead of through PollUntil, so that the flag can be raised around each Poll.
    // Five requests from the loop and one more make the six calls waited for.
    while (calls < 6 && std::chrono::steady_clock::now() < deadline) {
        polling = true;
        client.Poll();
        polling = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 6);
}

TEST_F(HttpClientTest, ServerDownGivesOneErrorCallback) {
    // The server is started only to obtain a port and then stopped, so the URL points at a port
    // where it no longer listens.
    LoopbackServer gone;
    const std::string url = gone.Url("/hello");
    gone.Stop();
    int calls = 0;
    HttpResponse seen;
    client.Get(url, {}, [&](const HttpResponse& response) {
        ++calls;
        seen = response;
    });
    ASSERT_TRUE(PollUntil(client, [&] { return calls > 0; }));
    // Polling goes on after the first callback so that a second one would be counted.
    PollFor(client, std::chrono::milliseconds(50));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seen.ok);
    // No response ever arrived, so the status stays 0 and only the error text tells what happened.
    EXPECT_EQ(seen.status, 0);
    EXPECT_NE(seen.error, "");
}

TEST_F(HttpClientTest, TimeoutEndsTheRequest) {
    // 0.2 seconds is far below the three seconds or so that /slow waits, so the client gives up
    // first.
    const HttpResponse response = Fetch(server.Url("/slow"), {.timeoutSeconds = 0.2});
    EXPECT_FALSE(response.ok);
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error, "");
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
    int calls = 0;
    const auto slow = client.Get(server.Url("/slow"), {}, [&](const HttpResponse&) { ++calls; });
    client.Poll();
    EXPECT_TRUE(client.Cancel(slow));
    // The result tells whether a request was really cancelled: repeating the cancel, or passing an
    // id not in use, gives false.
    EXPECT_FALSE(client.Cancel(slow));
    EXPECT_FALSE(client.Cancel(12345));
    EXPECT_EQ(client.InFlight(), 0u);

    // Whichever of two requests finishes first cancels the other, even when both finish in one Poll.
    engine::HttpRequestId first = 0, second = 0;
    first = client.Get(server.Url("/hello"), {}, [&](const HttpResponse&) {
        ++calls;
        client.Cancel(second);
    });
    second = client.Get(server.Url("/hello"), {}, [&](const HttpResponse&) {
        ++calls;
        client.Cancel(first);
    });
    ASSERT_TRUE(PollUntil(client, [&] { return client.InFlight() == 0; }));
    PollFor(client, std::chrono::milliseconds(50));
    // One call in total: the cancelled slow request adds none, and only one of the pair may
    // report.
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, CallbacksMayStartNewRequests) {
    std::vector<std::string> bodies;
    client.Get(server.Url("/hello"), {}, [&](const HttpResponse& response) {
        bodies.push_back(response.body);
        // This Get runs inside Poll, while a response is being delivered, so the client must
        // accept a new request at that moment. The result is still delivered by a later callback.
        client.Get(server.Url("/image"), {}, [&](const HttpResponse& next) { bodies.push_back(next.body); });
    });
    ASSERT_TRUE(PollUntil(client, [&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies[0], "hi");
    EXPECT_EQ(bodies[1], Binary());
}

TEST_F(HttpClientTest, DestroyingTheClientDropsRequestsInFlight) {
    // Declared outside the client's scope, so that a callback made while the client is being
    // destroyed would still be counted.
    int calls = 0;
    {
        HttpClient local;
        local.Get(server.Url("/slow"), {}, [&](const HttpResponse&) { ++calls; });
        local.Get(server.Url("/hello"), {}, [&](const HttpResponse&) { ++calls; });
        local.Poll();
    }
    EXPECT_EQ(calls, 0);
}
