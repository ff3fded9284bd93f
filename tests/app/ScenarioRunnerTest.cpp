/*
 * Tests the scenario language from parsing to the effect of its commands on a running game. The
 * fixture boots a GameHarness, replaces the booted world with a tiny screen, and plays scripts
 * through Run, which returns the outcome while the report collects in out. Tests then check the
 * outcome, the exact report lines and the state of the engine. The world and out carry over from
 * one Run to the next within a test, so tests clear out where they compare a whole report.
 */
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/GameHarness.h"
#include "app/scenario/ObjectPath.h"
#include "app/scenario/ScenarioLine.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Network.h"
#include "engine/platform/SafeFile.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace castaway;
using engine::GameObject;
using engine::RectTransform;

namespace {

// The members' order matters: harness is built from data.Path(), and as members are destroyed in
// reverse, the folder outlives the harness that uses it.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    TempFolder data;
    GameHarness harness{GameHarness::Options{data.Path(), 7u, 60, {}}};
    std::ostringstream out;
    int clicks = 0;

    // A canvas with a counter button and a label, as a tiny screen to play.
    void SetUp() override {
        ASSERT_EQ(harness.BootError(), "");
        // An empty world instead of the menu the boot brought up.
        engine::Engine::Reset();
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* panel = GameObject::CreateWith<RectTransform>("Panel", canvas->GetTransform());
        Rect(panel)->SetSizeDelta({1920, 1080});
        GameObject* button = GameObject::CreateWith<RectTransform>("okBt", panel->GetTransform());
        Rect(button)->SetSizeDelta({200, 100});
        button->AddComponent<engine::Image>();
        // label is still null when this listener is added; it is read through this at click time,
        // after SetUp has filled it in.
        button->AddComponent<engine::Button>()->onClick.AddListener([this] {
            ++clicks;
            label->text = "点了" + std::to_string(clicks) + "次";
        });
        // The label sits below the button, so reading the text of the button or of the panel has
        // to search their descendants.
        GameObject* labelObject = GameObject::CreateWith<RectTransform>("label", button->GetTransform());
        label = labelObject->AddComponent<engine::Text>();
        label->text = "开始";
        harness.Frames(1);
    }

    // An unchecked cast, valid for objects made with CreateWith<RectTransform>; a plain Create
    // gives no such promise.
    static RectTransform* Rect(GameObject* object) {
        return static_cast<RectTransform*>(object->GetTransform());
    }

    // A new runner for each script, so line numbers and the pass and fail counts start again,
    // while the harness keeps its world.
    ScenarioRunner::Outcome Run(const std::string& script) {
        ScenarioRunner runner(harness, out);
        return runner.Run(script);
    }

    engine::Text* label = nullptr;
};

} // namespace

TEST(ScenarioLine, SplitsQuotedArgumentsAndSkipsComments) {
    const auto parsed = ParseScenario("# first steps\n\n  tap Canvas/okBt\nexpect label text \"点了 1 次\"\n"
                                      "expect-log \"say \\\"hi\\\"\"\n");
    ASSERT_EQ(parsed.error, "");
    ASSERT_EQ(parsed.lines.size(), 3u);
    EXPECT_EQ(parsed.lines[0].number, 3);
    EXPECT_EQ(parsed.lines[0].verb, "tap");
    // The quoted text stays one argument with its spaces, and the verb is not among the arguments.
    EXPECT_EQ(parsed.lines[1].args, (std::vector<std::string>{"label", "text", "点了 1 次"}));
    EXPECT_EQ(parsed.lines[2].args[0], "say \"hi\"");

    // The quote opened on the second line is never closed, and the error carries that line's
    // number.
    const auto broken = ParseScenario("wait 1\nexpect a text \"open\n");
    EXPECT_EQ(broken.errorLine, 2);
}

TEST_F(ScenarioRunnerTest, TapReachesTheButtonAndTextIsRead) {
    // "Canvas/okBt" leaves out the Panel between them, and the button's text is that of its child
    // label. After the second tap, by bare name, the label holds a 2.
    EXPECT_EQ(
        Run("tap Canvas/okBt\nexpect Canvas/okBt text \"点了1次\"\ntap okBt\nexpect label contains 2\n"),
        ScenarioRunner::Outcome::Passed);
    EXPECT_EQ(clicks, 2);
    // The two taps do not count; the summary is about expectations.
    EXPECT_EQ(out.str(), "2 passed, 0 failed\n");
}

TEST_F(ScenarioRunnerTest, FailedExpectationGoesOnAndExitsOne) {
    // The first line fails and the other two are still run: Panel is active, and a missing object
    // passes as inactive. That gives 2 and 1.
    EXPECT_EQ(Run("expect label text \"结束\"\nexpect Panel active\nexpect nothing inactive\n"),
              ScenarioRunner::Outcome::Failed);
    EXPECT_NE(out.str().find("FAIL line 1: expected \"label\" text \"结束\", found text \"开始\""),
              std::string::npos);
    EXPECT_NE(out.str().find("2 passed, 1 failed"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, LinesThatCannotBeCarriedOutStopTheRun) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"dance\n", "ERROR line 1: unknown verb \"dance\""},
        {"wait 1\ntap missingBt\n", "ERROR line 2: tap: no active object at \"missingBt\""},
        {"wait soon\n", "ERROR line 1: wait: \"soon\" is not a number"},
        {"teleport nan 0 0\n", "ERROR line 1: teleport: \"nan\" is not a number"},
        {"wait inf\n", "ERROR line 1: wait: \"inf\" is not a number"},
        {"wait 300 0\n", "ERROR line 1: wait: the step must be more than 0 s"},
        {"wait 300 1 2\n", "ERROR line 1: wait takes 1 to 2 arguments, got 3"},
        {"stick 2 0\n", "ERROR line 1: stick: deflections are from -1 to 1"},
        {"key F13\n", "ERROR line 1: key: unknown key \"F13\""},
        {"expect-save progress /gold ~ 3\n", "ERROR line 1: expect-save: unknown comparison \"~\""},
        {"expect-save progress /gold == [1,\n", "ERROR line 1: expect-save: \"[1,\" is not a JSON literal"},
    };
    // The line added to each script would fail and print if it were reached. An exact match with
    // the error alone therefore shows that the run stopped there, without even a summary.
    for (const auto& [script, message] : cases) {
        out.str("");
        EXPECT_EQ(Run(script + "expect label text \"never\"\n"), ScenarioRunner::Outcome::Error) << script;
        EXPECT_EQ(out.str(), message + "\n") << script;
    }
}

TEST_F(ScenarioRunnerTest, ExpectSaveReadsTheFileOnDisk) {
    // Written straight to the save path, so the numbers below can come only from the file and not
    // from the game's memory.
    ASSERT_TRUE(
        engine::SafeFile::WriteAtomic(harness.SavePath(SaveKind::Progress),
                                      R"({"gold": 120, "name": "岛", "list": [{"id": 3}], "ok": true})"));
    EXPECT_EQ(Run("expect-save progress /gold == 120\n"
                  "expect-save progress /gold >= 100\n"
                  "expect-save progress /gold < 120\n"
                  "expect-save progress /list/0/id != 4\n"
                  "expect-save progress /name == \"岛\"\n"
                  "expect-save progress /ok == true\n"
                  "expect-save progress /missing == 1\n"
                  "expect-save system /x == 1\n"),
              ScenarioRunner::Outcome::Failed);
    // The comparison is strict: 120 is not less than 120, though the line before it accepts 120 as
    // at least 100.
    EXPECT_NE(out.str().find("FAIL line 3: expected progress /gold < 120, found 120"), std::string::npos);
    // A missing member or a missing file is a failed expectation, not an error, so the script goes
    // on to its last line.
    EXPECT_NE(out.str().find("FAIL line 7: expected progress /missing == 1, found no member at /missing"),
              std::string::npos);
    EXPECT_NE(out.str().find("FAIL line 8: expected system /x == 1, found no file json_saveSystemData.json"),
              std::string::npos);
    EXPECT_NE(out.str().find("5 passed, 3 failed"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, WaitAdvancesGameTimeFrameByFrame) {
    const int before = engine::Time::frameCount;
    EXPECT_EQ(Run("wait 0.5\nframes 3\n"), ScenarioRunner::Outcome::Passed);
    // Half a second at 60 frames a second is 30 frames, and the 3 asked for directly make 33.
    EXPECT_EQ(engine::Time::frameCount - before, 33);
}

TEST_F(ScenarioRunnerTest, WaitWithAStepTakesFramesAndPhysicsStepsThatLong) {
    // Counts physics steps and keeps the length of the last one, as Time::deltaTime reads inside
    // FixedUpdate.
    struct StepCounter : engine::Behaviour {
        int steps = 0;
        float stepDelta = 0;
        void FixedUpdate() override {
            ++steps;
            stepDelta = engine::Time::deltaTime;
        }
    };
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    // One frame with the new component goes by before the starting values are taken, so the
    // differences below cover the script alone.
    harness.Frames(1);
    const int frames = engine::Time::frameCount;
    const int steps = counter->steps;
    const float time = engine::Time::time;
    EXPECT_EQ(Run("wait 10 0.5\n"), ScenarioRunner::Outcome::Passed);
    // Ten seconds in steps of 0.5 make 20 frames, and each of them must hold exactly one physics
    // step.
    EXPECT_EQ(engine::Time::frameCount - frames, 20);
    EXPECT_EQ(counter->steps - steps, 20);
    EXPECT_FLOAT_EQ(counter->stepDelta, 0.5f);
    EXPECT_NEAR(engine::Time::time - time, 10.0f, 1e-3f);
    // Then back to fifty steps a second.
    EXPECT_EQ(Run("wait 1\n"), ScenarioRunner::Outcome::Passed);
    // Still measured from the first baseline: 20 long steps and then 50 of 0.02 s in the last
    // second. One step either way is allowed, as the end of the second may fall just before or
    // after a step.
    EXPECT_NEAR(counter->steps - steps, 70, 1);
    EXPECT_FLOAT_EQ(counter->stepDelta, 0.02f);
}

TEST_F(ScenarioRunnerTest, PathsFollowHierarchyOrderAndSkipInactive) {
    // Builds two children of A with the same name: the first B, later hidden, holds a C directly,
    // and the second holds its C one level deeper, under x.
    GameObject* a = GameObject::Create("A");
    GameObject* hidden = GameObject::Create("B", a->GetTransform());
    GameObject::Create("C", hidden->GetTransform());
    GameObject* shown = GameObject::Create("B", a->GetTransform());
    GameObject* deep =
        GameObject::Create("C", GameObject::Create("x", shown->GetTransform())->GetTransform());
    hidden->SetActive(false);
    EXPECT_EQ(FindByPath("A/B"), shown);
    // Levels may be left out, here B and x. The C under the hidden B comes first in the hierarchy
    // but is passed over, because its parent is inactive.
    EXPECT_EQ(FindByPath("A/C"), deep);
    EXPECT_EQ(FindByPath("A/B/C"), deep);
    // Names must follow each other downwards; B is above x, so this order finds nothing.
    EXPECT_EQ(FindByPath("A/x/B"), nullptr);
    // The first "okBt" in hierarchy order is the one under the canvas, found without its parents' names.
    EXPECT_EQ(FindByPath("okBt"), FindByPath("Canvas/Panel/okBt"));
}

TEST_F(ScenarioRunnerTest, StickDrivesThePlayerAndGotoFacesTheTarget) {
    GameObject* player = GameObject::Create("Player");
    // The tag is set besides the name, as an object's name alone does not give it one.
    player->tag = "Player";
    GameObject* stick =
        GameObject::CreateWith<RectTransform>("Joystick", FindByPath("Canvas")->GetTransform());
    Rect(stick)->SetSizeDelta({300, 300});
    Rect(stick)->SetAnchoredPosition({-700, -300});
    stick->AddComponent<engine::Image>();
    auto* joystick = stick->AddComponent<engine::Joystick>();
    joystick->SetControlled(player->GetTransform());
    // Two objects share the name. Seen from (10, 0, 0), the first is 10 away and the second 60,
    // and the first was also created earlier, so goto has to end beside it.
    GameObject::Create("Tree")->GetTransform()->SetPosition({10, 0, 10});
    GameObject::Create("Tree")->GetTransform()->SetPosition({-50, 0, 0});
    harness.Frames(1);

    EXPECT_EQ(Run("stick 1 0\nwait 1\nstick 0 0\nwait 0.5\n"), ScenarioRunner::Outcome::Passed);
    const auto moved = player->GetTransform()->Position();
    // One second at full deflection covers about Speed() units. The half second after the release
    // must add nothing, and the tolerance leaves room for a frame or so at the start and the end.
    EXPECT_NEAR(moved.x, joystick->Speed(), 0.2f);
    EXPECT_NEAR(moved.z, 0.0f, 0.01f);

    EXPECT_EQ(Run("teleport 10 0 0\ngoto Tree 2\n"), ScenarioRunner::Outcome::Passed);
    const auto placed = player->GetTransform()->Position();
    EXPECT_NEAR((placed - engine::Vector3{10, 0, 10}).Magnitude(), 2.0f, 1e-3f);
    // The player comes from z = 0 towards the tree at z = 10 and stops 2 short of it, at 8,
    // looking along +z.
    EXPECT_NEAR(placed.z, 8.0f, 1e-3f);
    EXPECT_NEAR(player->GetTransform()->Forward().z, 1.0f, 1e-3f);
}

// A 30° slope of terrain rising towards +x, 2 m thick, its top 1 / cos 30° above the middle at x = 0.
TEST_F(ScenarioRunnerTest, GotoStandsThePlayerOnTheGroundBesideTheTarget) {
    constexpr float kSlope = 30;
    // With 30 degrees, rise is about 0.577 for each metre along x and top is about 1.155, half the
    // box's thickness of 2 divided by the cosine.
    const float rise = std::tan(kSlope * engine::Mathf::Deg2Rad);
    const float top = 1 / std::cos(kSlope * engine::Mathf::Deg2Rad);
    GameObject* ground = GameObject::Create("Terrain");
    // The layer is set as well as the name, since a name does not put an object on a layer.
    ground->layer = engine::LayerMask::NameToLayer("Terrain");
    ground->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 0, kSlope));
    ground->AddComponent<engine::BoxCollider>()->SetSize({40, 2, 40});
    GameObject* player = GameObject::Create("Player");
    player->tag = "Player";
    GameObject* rock = GameObject::Create("Rock");
    harness.Frames(1);

    struct Case {
        const char* from;
        float targetHeight;
        float expected;
    };
    // Two metres uphill the ground is 2 * 0.577 = 1.155 above the target's foot, so the player
    // ends at about 2.309. Two metres downhill it lies at about 0, yet the target's height of
    // 1.155 is kept. A target 20 higher is far above the slope, and its height is kept too.
    const Case cases[] = {
        // Uphill of the target the ground is higher than the target's foot.
        {"teleport 10 0 0", top, top + 2 * rise},
        // Downhill it is lower: the player stands at the target's height and lands.
        {"teleport -10 0 0", top, top},
        // Something flying keeps its height.
        {"teleport 10 0 0", top + 20, top + 20},
    };
    for (const Case& c : cases) {
        // The rock stays at x = 0 and only its height changes; the starting point decides whether
        // the player stops uphill or downhill of it.
        rock->GetTransform()->SetPosition({0, c.targetHeight, 0});
        EXPECT_EQ(Run(std::string(c.from) + "\ngoto Rock 2\n"), ScenarioRunner::Outcome::Passed);
        const auto placed = player->GetTransform()->Position();
        // The absolute value serves both sides, as the player ends at x = 2 or at x = -2.
        EXPECT_NEAR(std::abs(placed.x), 2.0f, 1e-3f) << c.from << " to " << c.targetHeight;
        EXPECT_NEAR(placed.y, c.expected, 0.01f) << c.from << " to " << c.targetHeight;
    }
}

TEST_F(ScenarioRunnerTest, ExpectToastSeesToastsSinceThePreviousOne) {
    // The fixture emptied the world, so the test brings its own UIManager and gives it a frame
    // before asking for a toast.
    GameObject::Create("UIManager")->AddComponent<UIManager>();
    harness.Frames(1);
    UIManager::ShowToast("背包已满", false);
    // The toast is raised before the script starts and must still be seen by its first line.
    harness.Wait(0.5f);
    // The first check uses up the toast, so the same check directly after it finds none and fails.
    EXPECT_EQ(Run("expect-toast \"背包已满\"\nexpect-toast \"背包已满\"\n"), ScenarioRunner::Outcome::Failed);
    EXPECT_NE(out.str().find("FAIL line 2: expected a toast \"背包已满\", found no toast"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("1 passed, 1 failed"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, ApplicationReachabilityFollowsTheGamesRequests) {
    // On the device's clock the game needs no network.
    engine::Network::ReportConnectionFailure();
    // The reachability is read after a frame has passed, here and below, so that the game loop has
    // had the chance to bring it up to date.
    harness.Frames(1);
    EXPECT_EQ(engine::Application::internetReachability,
              engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // With a web clock's server it counts.
    const char* withServer[] = {"castaway", "--time-server", "http://127.0.0.1:9/"};
    // The count includes the program name, as with main. From here on the connection failure
    // reported earlier matters, and the next frame shows the network as not reachable.
    ASSERT_EQ(engine::Settings::Current().Parse(3, withServer), "");
    harness.Frames(1);
    EXPECT_EQ(engine::Application::internetReachability, engine::NetworkReachability::NotReachable);
    // A single response is enough to undo the failure.
    engine::Network::ReportResponse();
    harness.Frames(1);
    EXPECT_EQ(engine::Application::internetReachability,
              engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The network state and the settings are shared by the whole process, so both are put back for
    // the tests that follow.
    engine::Network::Reset();
    const char* noOptions[] = {"castaway"};
    engine::Settings::Current().Parse(1, noOptions);
}

TEST_F(ScenarioRunnerTest, TreePrintsTheActiveObjectsWithTheirPathsAndTexts) {
    GameObject::Create("hiddenBt", FindByPath("Canvas/Panel")->GetTransform())->SetActive(false);
    EXPECT_EQ(Run("tree Panel\n"), ScenarioRunner::Outcome::Passed);
    // A container's line shows the first text below it, so the panel, the button and the label all
    // print the same one. Paths begin at the object asked for, and the hidden button has no line.
    EXPECT_EQ(out.str(), "Panel text \"开始\"\n"
                         "Panel/okBt text \"开始\"\n"
                         "Panel/okBt/label text \"开始\"\n"
                         "0 passed, 0 failed\n");
    out.str("");
    EXPECT_EQ(Run("tree\n"), ScenarioRunner::Outcome::Passed);
    // The line break in front makes this match a whole line, which shows that without an argument
    // the paths start at the root.
    EXPECT_NE(out.str().find("\nCanvas/Panel/okBt/label text \"开始\"\n"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("hiddenBt"), std::string::npos) << out.str();
    out.str("");
    EXPECT_EQ(Run("tree Panel/nothing\n"), ScenarioRunner::Outcome::Error);
    // A path that finds nothing is an error with no summary line, not an empty tree.
    EXPECT_EQ(out.str(), "ERROR line 1: tree: no active object at \"Panel/nothing\"\n");
}

TEST_F(ScenarioRunnerTest, ChecksAfterQuitThatHoldPassTheScript) {
    ASSERT_TRUE(engine::SafeFile::WriteAtomic(harness.SavePath(SaveKind::Progress), R"({"gold": 120})"));
    // Logged before the script starts, and still found by expect-log after the quit.
    engine::Log::Info("岛上的一天");
    EXPECT_EQ(Run("quit\n"
                  "expect-save progress /gold == 120\n"
                  "expect-save progress /gold < 200\n"
                  "expect-log \"岛上的一天\"\n"),
              ScenarioRunner::Outcome::Passed);
    // The exact report shows that quit itself is not counted and that the three checks ran after
    // it.
    EXPECT_EQ(out.str(), "3 passed, 0 failed\n");
    EXPECT_TRUE(harness.Quitting());
}

TEST_F(ScenarioRunnerTest, AfterQuitTheFilesAndTheLogAreReadAndAnythingElseIsAnError) {
    ASSERT_TRUE(engine::SafeFile::WriteAtomic(harness.SavePath(SaveKind::Progress), R"({"gold": 120})"));
    engine::Log::Info("岛上的一天");
    EXPECT_EQ(Run("quit\n"
                  "expect-save progress /gold == 120\n"
                  "expect-save progress /gold == 7\n"
                  "print-save progress /gold\n"
                  "expect-log \"岛上的一天\"\n"
                  "expect label text \"开始\"\n"),
              ScenarioRunner::Outcome::Error);
    EXPECT_NE(out.str().find("FAIL line 3: expected progress /gold == 7, found 120"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("progress /gold: 120\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("ERROR line 6: expect: the game has quit; after quit only expect-save, "
                             "print-save and expect-log run\n"),
              std::string::npos)
        << out.str();
}
