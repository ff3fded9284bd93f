/*
 * Draws the shared test scene in a real window on a virtual X display and checks the saved
 * screenshot by sampling pixels. The scene is built in the test process, which then forks: the
 * child opens the window, draws and writes the picture, and reports through its exit code. The
 * parent waits, loads the file and uses its own copy of the scene to work out where each object
 * must appear. Colours are tested with wide margins, not exact values. The last test checks that a
 * screenshot without a window is refused.
 */
#include "RenderTestScene.h"
#include "tests/support/XvfbDisplay.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/SafeFile.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

// Used for the engine's screen, the window and the expected picture alike; positions computed from
// the scene match the pixels only while the three agree.
constexpr int kWidth = 960;
constexpr int kHeight = 540;

// Three bytes per pixel, top row first. A width of 0 means nothing was loaded, and At() must not
// be called then.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    // The pixel at screen coordinates (origin bottom left), channels 0..1.
    Color At(float x, float y) const {
        const int px = std::clamp(static_cast<int>(x), 0, width - 1);
        // Flips y, since rows are stored from the top: in a picture 540 high, y = 4 is row 535.
        // Points outside are clamped to the nearest edge pixel.
        const int py = std::clamp(height - 1 - static_cast<int>(y), 0, height - 1);
        const unsigned char* p = &rgb[(static_cast<size_t>(py) * width + px) * 3];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

// A file that is missing or cannot be decoded gives an empty picture, so callers assert the size
// before they sample.
Picture Load(const std::string& path) {
    Picture picture;
    const auto bytes = SafeFile::Read(path);
    const auto image = bytes ? ImageDecoder::Decode(*bytes) : std::nullopt;
    if (!image) return picture;
    picture.width = image->width;
    picture.height = image->height;
    // Copies three of every four bytes, leaving alpha out.
    for (size_t i = 0; i < image->rgba.size(); i += 4)
        picture.rgb.insert(picture.rgb.end(), image->rgba.begin() + i, image->rgba.begin() + i + 3);
    return picture;
}

// Gives the place of the object's origin in pixels from the bottom left, as At() expects; the
// depth is dropped.
Vector2 OnScreen(const Camera& camera, const GameObject* object) {
    const Vector3 p = camera.WorldToScreenPoint(object->GetTransform()->Position());
    return {p.x, p.y};
}

// Pixels of the rectangle that pass the test, counted on a grid.
template <class Test> int CountIn(const Picture& picture, const RectTransform* rect, Test test) {
    // Corner 0 is the bottom left and corner 2 the top right. They are used directly as pixel
    // positions, and with a step of 1 the count is roughly an area in pixels, so the minimum
    // counts in the test depend on the picture size.
    const auto corners = rect->WorldCorners();
    int count = 0;
    for (float x = corners[0].x; x < corners[2].x; x += 1)
        for (float y = corners[0].y; y < corners[2].y; y += 1)
            if (test(picture.At(x, y))) ++count;
    return count;
}

class DesktopRender : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        InstallUI();
        Screen::width = kWidth;
        Screen::height = kHeight;
    }
    void TearDown() override { Engine::Reset(); }
};

} // namespace

TEST_F(DesktopRender, ScreenshotShowsSkyGroundModesAndText) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    XvfbDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    // Built before the fork, so that parent and child each have the same scene and the parent can
    // still look up positions after the child has gone.
    const RenderTestScene scene = RenderTestScene::Build();
    // The process id keeps test runs going on at the same time from overwriting each other's
    // picture.
    const std::string path = testing::TempDir() + "render-test-scene-" + std::to_string(getpid()) + ".png";

    // The desktop loop runs in a child so that the GL driver's state ends with it.
    const pid_t child = fork();
    if (child == 0) {
        // Set in the child only, so the test process keeps its own environment. The second
        // variable asks Mesa for software drawing, which needs no graphics card.
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        DesktopRunOptions options;
        options.window = {"Castaway render test", kWidth, kHeight, false, false};
        options.frames = 4;
        options.screenshotPath = path;
        const int code = DesktopLoop::Run(options);
        // The ground in view is drawn from its GPU copy alone after the first frame.
        const auto& tiles = scene.ground->tiles;
        // One released tile is enough, because tiles out of view may never have been drawn.
        const bool released = std::any_of(tiles.begin(), tiles.end(), [](const TerrainTile& tile) {
            return tile.levels.front().CpuCopyReleased();
        });
        // _exit leaves at once, without running the exit handlers and static destructors copied
        // from the test process. A failing loop passes on its own code; 3 means that it ran but no
        // tile had given up its CPU copy.
        _exit(code != 0 ? code : released ? 0 : 3);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "desktop run failed, status " << status;

    const Picture picture = Load(path);
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);
    // Keeps a copy for viewing when the variable is set. This happens before the colour checks, so
    // the picture is there even if they fail.
    if (const char* keep = std::getenv("CASTAWAY_SCREENSHOT_DIR"))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / "render-test-scene.png",
                                   std::filesystem::copy_options::overwrite_existing);

    // Four pixels below the top edge, above everything placed in the scene; the ground sample
    // below is four pixels above the bottom edge.
    const Color sky = picture.At(kWidth * 0.5f, kHeight - 4);
    EXPECT_GT(sky.b, 0.6f) << "sky";
    EXPECT_GT(sky.b, sky.r + 0.2f) << "sky";
    const Color ground = picture.At(kWidth * 0.5f, 4);
    EXPECT_GT(ground.g, ground.r) << "ground";
    EXPECT_GT(ground.g, ground.b) << "ground";

    const Vector2 opaqueAt = OnScreen(*scene.camera, scene.opaqueCube);
    const Color opaque = picture.At(opaqueAt.x, opaqueAt.y);
    EXPECT_GT(opaque.r, opaque.g + 0.3f) << "opaque cube";
    EXPECT_GT(opaque.r, opaque.b + 0.3f) << "opaque cube";

    // Half-transparent blue over the yellow wall: both show.
    const Vector2 fadeAt = OnScreen(*scene.camera, scene.fadeCube);
    // The lower bounds need blue from the cube and red from the wall behind it. The upper bound
    // rules out blue at full strength.
    const Color fade = picture.At(fadeAt.x, fadeAt.y);
    EXPECT_GT(fade.b, 0.25f) << "fade cube";
    EXPECT_GT(fade.r, 0.25f) << "fade cube";
    EXPECT_LT(fade.b, 0.9f) << "fade cube";

    const Vector2 sparksAt = OnScreen(*scene.camera, scene.sparks);
    const Color sparks = picture.At(sparksAt.x, sparksAt.y);
    EXPECT_GT(sparks.r, 0.85f) << "particles";
    EXPECT_GT(sparks.g, 0.85f) << "particles";

    const auto bright = [](const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    EXPECT_GT(CountIn(picture, scene.chinese->GetRectTransform(), bright), 200) << "Chinese glyphs";
    EXPECT_GT(CountIn(picture, scene.latin->GetRectTransform(), bright), 100) << "Latin glyphs";
    // The colour tag in the text is FFD040, about (1.0, 0.82, 0.25). Its low blue passes here and
    // fails the test for bright, so the two counts do not share pixels.
    const auto golden = [](const Color& c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; };
    EXPECT_GT(CountIn(picture, scene.latin->GetRectTransform(), golden), 30) << "rich-text colour";

    // The preview camera's texture in the raw image: its background round the red model.
    const auto magenta = [](const Color& c) { return c.r > 0.9f && c.b > 0.9f && c.g < 0.1f; };
    const auto red = [](const Color& c) { return c.r > 0.5f && c.g < 0.25f && c.b < 0.25f; };
    EXPECT_GT(CountIn(picture, scene.preview->GetRectTransform(), magenta), 8000) << "render texture";
    EXPECT_GT(CountIn(picture, scene.preview->GetRectTransform(), red), 1000) << "render texture model";

    // The corners span the whole bar, not just its filled part. With a fill of 0.6, the sample at
    // 0.3 must be filled and the one at 0.85 must show the dark track.
    const auto barCorners = scene.bar->GetRectTransform()->WorldCorners();
    const float barY = (barCorners[0].y + barCorners[2].y) / 2;
    const Color filled = picture.At(Mathf::Lerp(barCorners[0].x, barCorners[2].x, 0.3f), barY);
    const Color empty = picture.At(Mathf::Lerp(barCorners[0].x, barCorners[2].x, 0.85f), barY);
    EXPECT_GT(filled.g, 0.7f) << "bar filled part";
    EXPECT_LT(empty.g, 0.2f) << "bar empty part";
    std::filesystem::remove(path);
}

// The ground lives on the GPU alone once drawn: a trip away (the island switched off while the player is
// in an arena) longer than unused meshes are kept must not lose it.
TEST_F(DesktopRender, GroundSwitchedOffForLongStillDrawsWhenBack) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    XvfbDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
    const RenderTestScene scene = RenderTestScene::Build();
    const std::string path = testing::TempDir() + "ground-back-" + std::to_string(getpid()) + ".png";

    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", display.Name().c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        const WindowOptions window{"Castaway render test", kWidth, kHeight, false, false};
        // RunDriven opens the window and leaves the frames to the callback, whose result becomes
        // the exit code: 0 for a saved picture, 3 for a failed one.
        _exit(DesktopLoop::RunDriven(window, [&] {
            GameObject* ground = scene.ground->GetGameObject();
            // Draws the ground first, so that its mesh has moved to the GPU before it is switched
            // off.
            Engine::RunFrames(3);
            ground->SetActive(false);
            // Has to stay above the number of frames for which unused meshes are kept; with fewer,
            // the test would pass without trying the case.
            Engine::RunFrames(400);
            ground->SetActive(true);
            Engine::RunFrames(2);
            return Renderer::Screenshot(path) ? 0 : 3;
        }));
    }
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "desktop run failed, status " << status;
    const Picture picture = Load(path);
    ASSERT_EQ(picture.width, kWidth);
    // Taken at the bottom edge, where the ground must be green again. A lost mesh would leave
    // something else there.
    const Color ground = picture.At(kWidth * 0.5f, 4);
    EXPECT_GT(ground.g, ground.r) << "ground";
    EXPECT_GT(ground.g, ground.b) << "ground";
}

TEST_F(DesktopRender, ScreenshotWithoutAWindowFailsWithAReason) {
    // Holds even after the tests above, because they open their windows in child processes and
    // this one never gets a context.
    EXPECT_FALSE(Renderer::HasContext());
    EXPECT_FALSE(Renderer::Screenshot(testing::TempDir() + "never.png"));
    EXPECT_FALSE(std::filesystem::exists(testing::TempDir() + "never.png"));
}
