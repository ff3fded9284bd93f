/*
 * Covers prefab builders registered by path and text files read from the content folder. The
 * fixture points the content root at a temporary folder for the length of each case and puts the
 * old root back afterwards. Builders run when Resources::Instantiate is called, which then names,
 * places and parents the result before it wakes. Text lookup takes a path without extension and
 * answers nullopt for names it will not or cannot read.
 */
#include "engine/core/Resources.h"
#include "engine/core/CoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <filesystem>
#include <fstream>

using namespace engine;
using engine::testing::CoreTest;

namespace {
// Gives each case its own content folder on disk, with a "data" subfolder ready for Write.
class ResourcesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        savedRoot = Resources::ContentRoot();
        // The test name in the path keeps cases of this fixture apart when they run in parallel
        // processes.
        root = std::filesystem::temp_directory_path() /
               ("castaway-resources-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "data");
        Resources::SetContentRoot(root.string());
    }
    void TearDown() override {
        // The shared root is restored before the folder goes, so it is not left pointing at a
        // deleted directory.
        Resources::SetContentRoot(savedRoot);
        std::filesystem::remove_all(root);
        CoreTest::TearDown();
    }
    // The subfolder must exist already, as the stream does not create it. Binary mode keeps line
    // endings untouched, so text compares byte for byte.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / relative, std::ios::binary) << text;
    }

    std::filesystem::path root;
    std::string savedRoot;
};
} // namespace

TEST_F(ResourcesTest, InstantiateNamesTheCloneAndPlacesItUnderTheParent) {
    Resources::Register("Effect/Smoke", [] {
        GameObject* smoke = GameObject::Create("Smoke");
        // The builder's own offset is taken as local to the parent: a parent at x = 10 and an
        // offset of y = 1 give the world position (10, 1, 0) below.
        smoke->GetTransform()->SetLocalPosition({0, 1, 0});
        return smoke;
    });
    GameObject* parent = GameObject::Create("Holder");
    parent->GetTransform()->SetPosition({10, 0, 0});
    GameObject* smoke = Resources::Instantiate("Effect/Smoke", parent->GetTransform());
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->name, "Smoke(Clone)");
    EXPECT_EQ(smoke->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(smoke->GetTransform()->Position(), Vector3(10, 1, 0));
    EXPECT_TRUE(Resources::Exists("Effect/Smoke"));
    // Each call runs the builder again and yields a separate object.
    EXPECT_NE(Resources::Instantiate("Effect/Smoke"), smoke);
}

TEST_F(ResourcesTest, MissingResourceGivesNoneAndAnError) {
    Log::SetEcho(false);
    EXPECT_EQ(Resources::Instantiate("UIPanel/NoSuchPanel"), nullptr);
    Log::SetEcho(true);
    EXPECT_FALSE(Resources::Exists("UIPanel/NoSuchPanel"));
    // Guards the back() call below, which is undefined on an empty list.
    ASSERT_FALSE(Log::Captured().empty());
    EXPECT_EQ(Log::Captured().back().level, LogLevel::Error);
    EXPECT_TRUE(Log::Contains("UIPanel/NoSuchPanel"));
}

TEST_F(ResourcesTest, TextResourcesComeFromTheContentFolder) {
    Write("data/configs.json", "{\"a\": 1}");
    Write("notes.txt", "笔记");
    // The request names neither the lower-case folder nor the extension: "Data/configs" has to
    // reach data/configs.json.
    EXPECT_EQ(Resources::LoadText("Data/configs"), "{\"a\": 1}");
    EXPECT_EQ(Resources::LoadText("data/configs"), "{\"a\": 1}");
    // The same lookup without a folder, this time ending at a .txt file.
    EXPECT_EQ(Resources::LoadText("notes"), "笔记");
}

TEST_F(ResourcesTest, TextPathsOutsideTheContentFolderAreRefused) {
    Log::SetEcho(false);
    Write("data/configs.json", "{}");
    // In order: a step above the root, an absolute path, a ".." that would lead back to an
    // existing file, an empty name, a backslash, and a name with no file. The path is printed on
    // failure to tell them apart.
    for (const char* path : {"../secret", "/etc/passwd", "data/../data/configs", "", "Data\\configs", "Nope"})
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
    Log::SetEcho(true);
}

TEST_F(ResourcesTest, InstantiateAtAWorldPoseWakesAlreadyInPlace) {
    struct Spawned : Behaviour {
        Vector3 awakePosition;
        // Stores the position seen on waking, so a placement made only after Awake would show up
        // as a difference.
        void Awake() override { awakePosition = GetTransform()->Position(); }
    };
    Resources::Register("Enemy/Raptor", [] {
        GameObject* raptor = GameObject::Create("Raptor");
        raptor->AddComponent<Spawned>();
        return raptor;
    });
    Transform* enemies = GameObject::Create("Enemies")->GetTransform();
    enemies->SetPosition({100, 0, 0});
    GameObject* raptor =
        Resources::Instantiate("Enemy/Raptor", {5, 0, 5}, Quaternion::Euler(0, 90, 0), enemies);
    ASSERT_NE(raptor, nullptr);
    EXPECT_EQ(raptor->GetTransform()->Parent(), enemies);
    // The pose is given in world space, so the parent at x = 100 does not shift it; the raptor's
    // local x has to be -95.
    EXPECT_EQ(raptor->GetTransform()->Position(), Vector3(5, 0, 5));
    EXPECT_EQ(raptor->GetTransform()->Rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(raptor->GetComponent<Spawned>()->awakePosition, Vector3(5, 0, 5));
}
