/*
 * Loads ad pictures from files and from a local web server and checks the decoded size, or that a
 * bad address gives no picture. Every test goes through LoadNow, which starts a load and then
 * calls Poll until the callback has run. An answer is only delivered by Poll, so a caller that
 * stops polling gets none.
 */
#include "game/ads/AdPictureLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

std::string Shipped(const std::string& name) {
    return (std::filesystem::path(engine::Resources::ContentRoot()) / "ads" / name).string();
}

// Reads in binary mode, so the picture bytes reach the test server unchanged.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Loads and polls until the answer comes; the outer optional is empty when it never came.
std::optional<std::optional<engine::DecodedImage>> LoadNow(AdPictureLoader& loader, const std::string& url) {
    // The inner optional is the loader's own answer, empty when there is no picture. The outer one
    // tells that answer apart from no answer at all.
    std::optional<std::optional<engine::DecodedImage>> result;
    loader.Load(url, [&](std::optional<engine::DecodedImage> picture) { result = std::move(picture); });
    EXPECT_FALSE(result) << "never from inside Load";
    // The limit turns a lost answer into a failed test instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!result && std::chrono::steady_clock::now() < deadline) {
        loader.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

TEST(AdPictureLoader, ShippedFilePictureDecodes) {
    AdPictureLoader loader;
    const auto result = LoadNow(loader, "file://" + Shipped("native_1.png"));
    ASSERT_TRUE(result);
    ASSERT_TRUE(*result);
    EXPECT_EQ((*result)->width, 320);
    EXPECT_EQ((*result)->height, 180);
    // The pixels take four bytes each without row padding: 320 x 180 x 4 = 230400.
    EXPECT_EQ((*result)->rgba.size(), 320u * 180u * 4u);
}

TEST(AdPictureLoader, PercentEscapedFileAddressDecodes) {
    TempFolder folder;
    const auto path = folder / "my picture.png";
    std::filesystem::copy_file(Shipped("logo.png"), path);
    AdPictureLoader loader;
    // An address may name localhost as its host, and %20 has to become the space in the real file
    // name.
    const auto result = LoadNow(loader, "file://localhost" + folder.Path().string() + "/my%20picture.png");
    ASSERT_TRUE(result && *result);
    EXPECT_EQ((*result)->width, 64);
}

TEST(AdPictureLoader, HttpPictureFromALoopbackServerDecodes) {
    const std::string png = Bytes(Shipped("native_2.png"));
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/ad.png",
              [&](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    });
    AdPictureLoader loader;
    const auto result = LoadNow(loader, server.Url("/ad.png"));
    ASSERT_TRUE(result);
    ASSERT_TRUE(*result);
    EXPECT_EQ((*result)->width, 320);
}

TEST(AdPictureLoader, EveryFailureIsNoPicture) {
    const std::string png = Bytes(Shipped("native_3.png"));
    LoopbackServer server([&](httplib::Server& s) {
        s.Get("/huge.png", [&](const httplib::Request&, httplib::Response& res) {
            // The data begins with a valid picture and exceeds the limit by the length of that
            // picture, so it is the size that rules it out.
            res.set_content(png + std::string(AdPictureLoader::kMaxBytes, '\0'), "image/png");
        });
        s.Get("/page.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not a picture</html>", "image/png");
        });
        s.Get("/truncated.png", [&](const httplib::Request&, httplib::Response& res) {
            // The first 60 bytes still hold the PNG signature and image header, but the image data
            // is cut off.
            res.set_content(png.substr(0, 60), "image/png");
        });
        s.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    });
    TempFolder folder;
    const auto bigFile = folder / "big.png";
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // it is loaded.
    std::ofstream(bigFile, std::ios::binary) << png << std::string(AdPictureLoader::kMaxBytes, '\0');
    const auto textFile = folder / "text.png";
    std::ofstream(textFile) << "hello";

    // These cover wrong content, a missing file, a folder, a foreign host, a relative path, a bad
    // escape (%zz is not hexadecimal), other schemes and no scheme. All must give an answer
    // without a picture, not silence.
    const std::string urls[] = {
        server.Url("/huge.png"),
        server.Url("/page.png"),
        server.Url("/truncated.png"),
        server.Url("/missing.png"),
        "file://" + bigFile.string(),
        "file://" + textFile.string(),
        "file://" + (folder / "absent.png").string(),
        "file://" + folder.Path().string(),
        "file://other.host/etc/passwd",
        "file://relative/path.png",
        "file:///bad%2escape%zz.png",
        "ftp://127.0.0.1/a.png",
        "javascript:alert(1)",
        "/just/a/path.png",
        "",
    };
    AdPictureLoader loader;
    for (const std::string& url : urls) {
        const auto result = LoadNow(loader, url);
        ASSERT_TRUE(result) << url;
        EXPECT_FALSE(*result) << url;
    }
    // Failed loads must leave the pending count too, since callers wait for it to reach zero.
    EXPECT_EQ(loader.Pending(), 0u);
}

} // namespace
