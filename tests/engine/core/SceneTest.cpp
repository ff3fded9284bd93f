/*
 * Covers switching between scenes registered by name with a builder. The fixture registers "Menu"
 * and "Game", whose Recorder components log their hooks, so a case can see the old scene being
 * torn down before the new one wakes. LoadScene acts at once when called between frames and at the
 * end of the frame when called during one. The asynchronous form advances with the frames and
 * waits for allowSceneActivation.
 */
#include "engine/core/CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

using namespace engine;
using engine::testing::CoreTest;
using engine::testing::Recorder;
using Calls = std::vector<std::string>;

namespace {
// Loads "Game" from its Update when asked.
class Loader : public Behaviour {
public:
    void Update() override {
        // The load is put off to the end of the frame, so this object still exists when the next
        // line clears its flag.
        if (load) SceneManager::LoadScene("Game");
        load = false;
    }
    // Shows that the old scene still finishes its frame after the load was requested.
    void LateUpdate() override { CoreTest::calls().push_back("loader.LateUpdate"); }
    bool load = false;
};

class SceneTest : public CoreTest {
protected:
    // Registering stores the builders; the objects appear when a scene is loaded, so each case
    // starts without either scene.
    void SetUp() override {
        CoreTest::SetUp();
        SceneManager::RegisterScene("Menu",
                                    [] { GameObject::Create("MenuRoot")->AddComponent<Recorder>("menu"); });
        SceneManager::RegisterScene("Game", [] {
            GameObject* root = GameObject::Create("GameRoot");
            root->AddComponent<Recorder>("game");
            GameObject::Create("Player", root->GetTransform());
        });
    }
};
} // namespace

TEST_F(SceneTest, LoadingDestroysTheOldSceneBeforeTheNewOneWakesAndKeepsKeptObjects) {
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    GameObject* manager = GameObject::Create("GameManager");
    manager->AddComponent<Recorder>("manager");
    GameObject* kid = GameObject::Create("Kid", manager->GetTransform());
    Object::DontDestroyOnLoad(kid); // keeps its root, the manager
    calls().clear();

    SceneManager::LoadScene("Game");
    // The manager logs nothing, so a kept object is neither disabled nor woken again by the change
    // of scene.
    EXPECT_EQ(calls(), (Calls{"menu.OnDisable", "menu.OnDestroy", "game.Awake", "game.OnEnable"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("GameManager"), manager);
    EXPECT_EQ(GameObject::Find("GameManager/Kid"), kid);
    EXPECT_NE(GameObject::Find("GameRoot/Player"), nullptr);

    // A second change shows that the manager stays kept without another DontDestroyOnLoad call.
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(GameObject::Find("GameManager"), manager);
    EXPECT_EQ(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(SceneTest, LoadRequestedDuringAFrameHappensAtItsEnd) {
    SceneManager::LoadScene("Menu");
    auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    loader->load = true;
    calls().clear();
    Engine::Frame();
    // The update phases run to the end for the old scene, then it is destroyed and the new one
    // wakes. The new scene gets no Start or Update in this frame.
    EXPECT_EQ(calls(), (Calls{"menu.Start", "menu.Update", "menu.LateUpdate", "loader.LateUpdate",
                              "menu.OnDisable", "menu.OnDestroy", "game.Awake", "game.OnEnable"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    SceneManager::LoadScene("Menu");
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(load, nullptr);
    // Set before the first frame, so the load cannot switch scenes by itself.
    load->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Engine::Frame();
        progress.push_back(load->progress);
    }
    // The first frame must report less than the holding value, so progress is seen to grow over
    // several frames.
    EXPECT_LT(progress.front(), 0.9f);
    // Exact comparison: progress rests at this very value while activation is held back, with the
    // old scene still active.
    EXPECT_EQ(progress.back(), 0.9f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);

    load->allowSceneActivation = true;
    // One frame is enough to finish a load that was waiting for permission.
    Engine::Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(load->progress, 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(GameObject::Find("MenuRoot"), nullptr);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsReportedAndChangesNothing) {
    Log::SetEcho(false);
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Nowhere");
    // Callers of the asynchronous form must check for null, which is the answer for an
    // unregistered name.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    Log::SetEcho(true);
    // The bad name is rejected before anything is torn down, so the scene loaded first stays
    // active.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    EXPECT_TRUE(Log::Contains("Nowhere"));
}
