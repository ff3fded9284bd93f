/*
 * Plays the mystery box screens through taps and checks the stage behind them. The boxes are 3D
 * objects under the game scene, filmed by their own cameras into textures that the panels'
 * pictures show, so many checks compare a picture's texture id with a camera's. OpenBoxes writes
 * the saves, boots, and sets the panel and rig that the tests share. Timing is followed through
 * animator states and the sounds recorded by the null audio backend. While the box screens show,
 * the follow camera's rig is inactive and there is no main camera. The last test draws a window
 * and counts pixels.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/platform/SafeFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/PathData.h"
#include "game/items/PropKind.h"
#include "game/player/ModelRoteteCtrl.h"
#include "game/ui/JackpotPanel.h"
#include "game/ui/MySteryModel3DCtrl.h"
#include "game/ui/MysteryBoxPanel.h"
#include "game/ui/UIManager.h"
#include "tests/app/start/StartFixture.h"
#include "tests/support/ScreenLayout.h"
#include "tests/support/WindowPicture.h"
#include "tests/support/XvfbDisplay.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::GameObject;
using engine::Transform;

namespace {

// Each prefix ends in a slash so that a child's name can be appended; the tests wrap it in
// std::string first, because two character pointers can't be added.
constexpr const char* kEnter = "MysteryBoxPanel/window/enterPanel/";
constexpr const char* kOneBox = "MysteryBoxPanel/window/lotteryDataPanel/";
constexpr const char* kJackpot = "JackpotPanel/window/";

// The game on the island with 300 gold and both boxes free, the mystery boxes open.
class MysteryBoxStageTest : public StartFixture {
protected:
    // All three files have to exist before Boot. The rig is looked up before the lottery button is
    // tapped, because opening the boxes makes it inactive. The panel is taken two frames after the
    // tap, once the screen is there.
    void OpenBoxes() {
        WriteProgress({{"gold", 300}});
        WriteSystem({{"weaponMySteryBoxSecond", "1000"}, {"equipmentMySteryBoxSecond", "1000"}});
        ASSERT_TRUE(engine::SafeFile::WriteAtomic(data / "prefs.json", R"({"saveVersion":"default1.0.6"})"));
        Boot();
        EnterGameWith("continueBt");
        rig = GameObject::Find("CameraPivot");
        ASSERT_TRUE(harness->Tap("GamePanel/lottery_bt"));
        harness->Frames(2);
        panel = harness->Find("MysteryBoxPanel")->GetComponent<MysteryBoxPanel>();
    }

    // The stage objects hang under the game scene, not under the panel that opens them. Null when
    // the scene has no child of that name.
    static GameObject* SceneChild(const char* name) {
        Transform* child = GameScene::instance->GetTransform()->Find(name);
        return child ? child->GetGameObject() : nullptr;
    }
    // Find returns one match, so a second copy of a stage would go unnoticed there; counting the
    // children shows it.
    static int SceneChildrenNamed(const std::string& name) {
        int count = 0;
        for (int i = 0; i < GameScene::instance->GetTransform()->ChildCount(); ++i)
            count += GameScene::instance->GetTransform()->GetChild(i)->GetGameObject()->name == name;
        return count;
    }
    // Null counts as not shown, so a panel that can't be found and one that is switched off give
    // the same answer.
    static bool Shown(const GameObject* object) { return object && object->ActiveInHierarchy(); }
    static unsigned PictureTexture(GameObject* picture) {
        return picture->GetComponent<engine::RawImage>()->texture.id;
    }
    // 0 stands for a camera without a target texture.
    static unsigned CameraTexture(const GameObject* stage, const char* camera) {
        const auto* found =
            stage->GetTransform()->Find(camera)->GetGameObject()->GetComponent<engine::Camera>();
        return found->targetTexture ? found->targetTexture->Id() : 0;
    }
    // Counts what was recorded since the backend was last cleared.
    static int Plays(const char* clip) {
        return static_cast<int>(engine::Audio::Null()->PlayedClip(clip).size());
    }
    static std::string BoxState(const GameObject* box) {
        return box->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name;
    }

    // Hidden with the box screens: no main camera until they close.
    bool RigHidden() const { return rig && !rig->ActiveSelf() && engine::Camera::main() == nullptr; }
    static bool Toasted(const std::string& text) {
        return std::count(UIManager::shownToasts.begin(), UIManager::shownToasts.end(), text) > 0;
    }
    // Reads the written save, not the live knapsack. Only the first list is searched, and a slot
    // holding a weapon adds 1 whatever its count. Armour adds nothing, so the number suits
    // openings of the weapon box.
    int PocketPrizes() const {
        const nlohmann::json saved = ReadSave(castaway::SaveKind::Progress);
        int prizes = 0;
        for (const auto& slot : saved["saveKnapsackDataList"][0]["propDataList"])
            prizes +=
                KnapsackModule::IsWeapon(static_cast<KnapsackModule::PropID>(slot["propID"].get<int>()));
        return prizes;
    }

    MysteryBoxPanel* panel = nullptr;
    engine::Handle<GameObject> rig;
};

// Tapping free open: the hand winds up and strikes; the strike sounds "atkBox" and opens the box, whose
// own clip sounds the lock and the lid; only then the prize comes, and back waits for all of it.
TEST_F(MysteryBoxStageTest, TheHandStrikesTheBoxOpenBeforeThePrizeComes) {
    OpenBoxes();
    ASSERT_NE(panel, nullptr);
    GameObject* both = SceneChild(MysteryBoxPanel::kDoubleBox);
    ASSERT_TRUE(Shown(both)) << "the entry screen shows both boxes";
    // Checked against 0 first, because the equality below would also hold if neither side had a
    // texture.
    EXPECT_NE(PictureTexture(harness->Find(std::string(kEnter) + "weaponCard/picture")), 0u);
    EXPECT_EQ(PictureTexture(harness->Find(std::string(kEnter) + "weaponCard/picture")),
              CameraTexture(both, MysteryBoxPanel::kWeaponCamera));
    EXPECT_EQ(PictureTexture(harness->Find(std::string(kEnter) + "equipmentCard/picture")),
              CameraTexture(both, MysteryBoxPanel::kEquipmentCamera));

    ASSERT_TRUE(harness->Tap(std::string(kEnter) + "weaponCard/weaponBox_bt"));
    harness->Frames(2);
    GameObject* one = SceneChild(MysteryBoxPanel::kSingleBox);
    ASSERT_TRUE(Shown(one));
    EXPECT_FALSE(Shown(both));
    EXPECT_EQ(PictureTexture(harness->Find(std::string(kOneBox) + "stage")),
              CameraTexture(one, MysteryBoxPanel::kStageCamera));
    ASSERT_NE(panel->myStery3DCtrl.Get(), nullptr);
    GameObject* box = panel->myStery3DCtrl->weaponBox.Get();
    EXPECT_TRUE(Shown(box));
    EXPECT_FALSE(Shown(panel->myStery3DCtrl->equipmentBox.Get()));
    EXPECT_EQ(BoxState(box), MySteryModel3DCtrl::kRestState);

    // Sounds from opening the screens are dropped, so the counts below belong to this one opening.
    engine::Audio::Null()->Clear();
    ASSERT_TRUE(harness->Tap(std::string(kOneBox) + "freeLootery_bt"));
    // Tapped while the hand is winding up; the stage check after the strike shows that it had no
    // effect.
    ASSERT_TRUE(harness->Tap("MysteryBoxPanel/window/back_bt"));
    // One counter serves both loops. If the strike lands at frame 40, the second loop has 200
    // frames left before its limit of 240.
    int frames = 0;
    while (Plays("atkBox") == 0 && frames < 120) {
        EXPECT_EQ(BoxState(box), MySteryModel3DCtrl::kRestState) << "closed until the fist lands";
        harness->Frames(1);
        ++frames;
    }
    ASSERT_EQ(Plays("atkBox"), 1) << "the strike event of the hand's clip";
    EXPECT_GT(frames, 10) << "the hand winds up first";
    EXPECT_TRUE(
        panel->myStery3DCtrl->atr->GetCurrentAnimatorStateInfo(0).IsName(MySteryModel3DCtrl::kStrikeState));
    // The strike event starts the box's own clip; two frames later its animator must be in the
    // open state.
    harness->Frames(2);
    EXPECT_EQ(BoxState(box), MySteryModel3DCtrl::kOpenState);
    EXPECT_TRUE(harness->Find(std::string(kOneBox) + "stage")->ActiveInHierarchy());

    while (Plays("boxOpen") == 0 && frames < 240) {
        EXPECT_FALSE(Shown(harness->Find("RewardPanel"))) << "no prize before the box is open";
        harness->Frames(1);
        ++frames;
    }
    ASSERT_EQ(Plays("kejiCutTo"), 1);
    EXPECT_FLOAT_EQ(engine::Audio::Null()->PlayedClip("kejiCutTo")[0].volume, 0.7f);
    ASSERT_EQ(Plays("boxOpen"), 1);
    EXPECT_FLOAT_EQ(engine::Audio::Null()->PlayedClip("boxOpen")[0].volume, 1.0f);
    // A second back tap, now with the lid open but the opening still running. The panel must stay
    // on this box until the whole opening has ended.
    ASSERT_TRUE(harness->Tap("MysteryBoxPanel/window/back_bt"));
    EXPECT_TRUE(harness->Find("MysteryBoxPanel/window/lotteryDataPanel")->ActiveSelf()) << "back is ignored";
    EXPECT_TRUE(RunUntil([this] { return Shown(harness->Find("RewardPanel")); }, 240));
    // Seeing the reward isn't enough: the box is expected back at rest once isOpenUnderway has
    // cleared.
    EXPECT_TRUE(RunUntil([&] { return !panel->isOpenUnderway; }, 120));
    harness->Frames(2);
    EXPECT_EQ(BoxState(box), MySteryModel3DCtrl::kRestState) << "closed again for the next opening";
    EXPECT_EQ(Plays("atkBox"), 1);

    ASSERT_TRUE(harness->Tap("RewardPanel/scaleImg/single_bt"));
    ASSERT_TRUE(RunUntil([this] { return !Shown(harness->Find("RewardPanel")); }, 120));
    // With the opening over, back works again: the first tap returns to the entry screen, the
    // second closes the panel.
    ASSERT_TRUE(harness->Tap("MysteryBoxPanel/window/back_bt"));
    harness->Frames(1);
    EXPECT_FALSE(Shown(one));
    EXPECT_TRUE(Shown(both));
    ASSERT_TRUE(harness->Tap("MysteryBoxPanel/window/back_bt"));
    harness->Frames(1);
    EXPECT_FALSE(Shown(both)) << "hidden with the panel";
    EXPECT_FALSE(Shown(one));
    // Shown again, the stage objects already there are reused.
    ASSERT_TRUE(harness->Tap("GamePanel/lottery_bt"));
    harness->Frames(1);
    ASSERT_TRUE(harness->Tap(std::string(kEnter) + "equipmentCard/equipmentBox_bt"));
    harness->Frames(1);
    EXPECT_EQ(SceneChildrenNamed(MysteryBoxPanel::kDoubleBox), 1);
    EXPECT_EQ(SceneChildrenNamed(MysteryBoxPanel::kSingleBox), 1);
    EXPECT_TRUE(Shown(panel->myStery3DCtrl->equipmentBox.Get()));
    EXPECT_FALSE(Shown(panel->myStery3DCtrl->weaponBox.Get()));
}

// The prize list's picture shows the chosen prize's model turning: a row picks the model, the other
// box's list the other group, and a drag turns the model by hand.
TEST_F(MysteryBoxStageTest, TheJackpotPreviewShowsTheChosenPrizeAndADragTurnsIt) {
    OpenBoxes();
    ASSERT_TRUE(harness->Tap(std::string(kEnter) + "weaponCard/weaponJackpot_bt"));
    harness->Frames(2);
    auto* jackpot = harness->Find("JackpotPanel")->GetComponent<JackpotPanel>();
    ASSERT_NE(jackpot->ui3DCamera.Get(), nullptr);
    auto* camera = jackpot->ui3DCamera->GetComponent<engine::Camera>();
    EXPECT_TRUE(camera->IsActiveAndEnabled());
    ASSERT_NE(camera->targetTexture, nullptr);
    EXPECT_EQ(PictureTexture(harness->Find(std::string(kJackpot) + "preview")), camera->targetTexture->Id());
    // The models stand under the camera's first child, in one group for weapons and one for
    // equipment.
    Transform* stand = jackpot->ui3DCamera->GetTransform()->GetChild(0);

    // Null when the group is missing or switched off. Otherwise the group's children are scanned
    // to the end, so that a second active model is reported instead of being missed behind the
    // first.
    auto shownModel = [&](const char* group) -> GameObject* {
        Transform* models = stand->Find(group);
        if (!models || !models->GetGameObject()->ActiveSelf()) return nullptr;
        GameObject* shown = nullptr;
        for (int i = 0; i < models->ChildCount(); ++i)
            if (models->GetChild(i)->GetGameObject()->ActiveSelf()) {
                EXPECT_EQ(shown, nullptr) << "one model at a time";
                shown = models->GetChild(i)->GetGameObject();
            }
        return shown;
    };
    // Models carry the enum name of their prize. The row is looked up at each call, so after the
    // other list opens, name(0) gives that list's first prize.
    const auto name = [&](int row) {
        return std::string(KnapsackModule::EnumName(jackpot->lotterData[row].propID));
    };
    GameObject* first = shownModel(JackpotPanel::kWeaponGroup);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, name(0));
    EXPECT_EQ(jackpot->currentShowModel.Get(), first->GetComponent<ModelRoteteCtrl>());
    ASSERT_TRUE(harness->Tap(std::string(kJackpot) + "list/items/2"));
    GameObject* third = shownModel(JackpotPanel::kWeaponGroup);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->name, name(2));
    EXPECT_FALSE(first->ActiveSelf());

    // The same shape the castaway holds: the prize is built by the code that builds his weapons.
    Transform* held = GameObject::Find("Player")->GetTransform()->Find("weaponParent/" + name(2));
    ASSERT_NE(held, nullptr);
    // Both counts pass true to include inactive parts, so it doesn't matter whether the castaway
    // has this weapon in hand.
    EXPECT_EQ(third->GetComponentsInChildren<engine::MeshRenderer>(true).size(),
              held->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true).size());

    // Idle, it turns slowly; dragged 200 pixels, it turns much further, the other way round.
    auto yaw = [&] { return third->GetTransform()->LocalEulerAngles().y; };
    // The shortest signed turn between two yaws, from -180 to 180. From 350 to 10 the plain
    // difference is -340, and the remainder makes it 20; from 10 to 350 it gives -20.
    auto turned = [](float from, float to) { return std::remainder(to - from, 360.0f); };
    float before = yaw();
    // The idle turn over 18 frames must be negative and smaller than 15 degrees, which keeps it
    // well clear of the wrap at 180.
    harness->Frames(18);
    const float idle = turned(before, yaw());
    EXPECT_LT(idle, 0);
    EXPECT_LT(std::abs(idle), 15);
    before = yaw();
    ASSERT_TRUE(harness->Drag(std::string(kJackpot) + "preview", 60, 0, 0.3f));
    harness->Frames(1);
    const float dragged = turned(before, yaw());
    // Sizes are compared: after an idle turn of -6 degrees, the drag has to move the model by more
    // than 18.
    EXPECT_GT(std::abs(dragged), 3 * std::abs(idle)) << "idle " << idle << ", dragged " << dragged;
    EXPECT_FALSE(jackpot->currentShowModel->isClick) << "let go";

    ASSERT_TRUE(harness->Tap(std::string(kJackpot) + JackpotPanel::kCloseButton));
    harness->Frames(1);
    EXPECT_FALSE(camera->IsActiveAndEnabled()) << "no drawing behind a closed list";
    ASSERT_TRUE(harness->Tap(std::string(kEnter) + "equipmentCard/equipmentJackpot_bt"));
    harness->Frames(2);
    EXPECT_EQ(shownModel(JackpotPanel::kWeaponGroup), nullptr);
    GameObject* armour = shownModel(JackpotPanel::kEquipmentGroup);
    ASSERT_NE(armour, nullptr);
    EXPECT_EQ(armour->name, name(0));
    EXPECT_TRUE(KnapsackModule::IsEquipment(jackpot->lotterData[0].propID));
}

// The follow camera is put away while the box screens show, and every screen opened from them works
// without it: the stage cameras, the prize list's preview, the gold gift bag with its pop-up, the toast
// and the reward panel. Closed, the screens bring it back as the main camera.
TEST_F(MysteryBoxStageTest, TheFollowCameraIsPutAwayWhileTheBoxesShowAndScreensOpenedThereWork) {
    OpenBoxes();
    ASSERT_TRUE(rig);
    // The rig is inactive by now, so the search is told to include inactive objects. The pointer
    // is kept to show at the end that the same camera comes back.
    engine::Camera* follow = rig->GetComponentInChildren<engine::Camera>(true);
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(RigHidden());
    EXPECT_NE(PictureTexture(harness->Find(std::string(kEnter) + "weaponCard/picture")), 0u);

    ASSERT_TRUE(harness->Tap(std::string(kEnter) + "weaponCard/weaponJackpot_bt"));
    harness->Frames(2);
    auto* jackpot = harness->Find("JackpotPanel")->GetComponent<JackpotPanel>();
    EXPECT_TRUE(jackpot->ui3DCamera->GetComponent<engine::Camera>()->IsActiveAndEnabled());
    EXPECT_NE(PictureTexture(harness->Find(std::string(kJackpot) + "preview")), 0u);
    ASSERT_TRUE(harness->Tap(std::string(kJackpot) + JackpotPanel::kCloseButton));
    harness->Frames(1);
    EXPECT_TRUE(RigHidden());

    ASSERT_TRUE(harness->Tap("MysteryBoxPanel/window/gold/add_bt"));
    harness->Wait(1);
    ASSERT_TRUE(harness->Tap("GiftBagPanel/GoldGiftBag/getButton"));
    ASSERT_TRUE(RunUntil([this] { return Shown(harness->Find("PopUpPanel")); }, 240));
    harness->Wait(1);
    // The bag adds 500 to the 300 from the save. File and label are read separately, since one
    // could change without the other.
    EXPECT_EQ(ReadSave(castaway::SaveKind::Progress)["gold"], 800);
    EXPECT_EQ(harness->Find("MysteryBoxPanel/window/gold/goldText")->GetComponent<engine::Text>()->text,
              "800");
    ASSERT_TRUE(harness->Tap("PopUpPanel/okButton"));
    harness->Wait(1);
    EXPECT_FALSE(Shown(harness->Find("GiftBagPanel")));
    EXPECT_FALSE(Shown(harness->Find("PopUpPanel")));
    EXPECT_TRUE(RigHidden());

    ASSERT_TRUE(harness->Tap(std::string(kEnter) + "weaponCard/weaponBox_bt"));
    harness->Frames(2);
    ASSERT_TRUE(Shown(harness->Find(std::string(kOneBox) + "stage")));
    EXPECT_NE(PictureTexture(harness->Find(std::string(kOneBox) + "stage")), 0u);
    // Taken before opening, as the pocket may already hold weapons; the check below is on the
    // difference.
    const int prizesBefore = PocketPrizes();
    ASSERT_TRUE(harness->Tap(std::string(kOneBox) + "freeLootery_bt"));
    ASSERT_TRUE(RunUntil([this] { return Shown(harness->Find("RewardPanel")); }, 600));
    harness->Wait(1);
    EXPECT_TRUE(RigHidden());
    ASSERT_TRUE(harness->Tap("RewardPanel/scaleImg/single_bt"));
    harness->Wait(1);
    EXPECT_FALSE(Shown(harness->Find("RewardPanel")));
    EXPECT_EQ(PocketPrizes(), prizesBefore + 1);
    // The next tap is meant to meet the waiting time, not an opening that is still running, so the
    // flag has to clear first.
    ASSERT_TRUE(RunUntil([&] { return !panel->isOpenUnderway; }, 120));
    // The free opening has been used up, so this tap brings the toast instead of a second prize.
    ASSERT_TRUE(harness->Tap(std::string(kOneBox) + "freeLootery_bt"));
    harness->Frames(1);
    EXPECT_TRUE(Toasted(MysteryBoxPanel::kNotYetToast));
    EXPECT_TRUE(RigHidden());

    ASSERT_TRUE(harness->Tap("MysteryBoxPanel/window/back_bt"));
    harness->Frames(1);
    EXPECT_TRUE(RigHidden()) << "the entry screen still shows";
    ASSERT_TRUE(harness->Tap("MysteryBoxPanel/window/back_bt"));
    harness->Frames(1);
    EXPECT_TRUE(rig->ActiveSelf());
    EXPECT_EQ(engine::Camera::main(), follow);
    EXPECT_TRUE(Shown(harness->Find("GamePanel")));
}

// In the system frame's opaque tab the boxes are drawn into the tab's pictures just the same.
TEST_F(MysteryBoxStageTest, InTheSystemFramesTabTheStageIsDrawnIntoTheTab) {
    OpenBoxes();
    ASSERT_TRUE(harness->Tap("MysteryBoxPanel/window/back_bt"));
    harness->Frames(1);
    UIManager::ShowCoreSystemPanel(PathData::UIPanel_MysteryBoxPanel, "");
    harness->Frames(2);
    const std::string tab = "CoreSystemPanel/panels/MysteryBoxPanel/window/";
    GameObject* both = SceneChild(MysteryBoxPanel::kDoubleBox);
    ASSERT_TRUE(Shown(both));
    EXPECT_TRUE(RigHidden());
    EXPECT_EQ(PictureTexture(harness->Find(tab + "enterPanel/weaponCard/picture")),
              CameraTexture(both, MysteryBoxPanel::kWeaponCamera));
    ASSERT_TRUE(harness->Tap(tab + "enterPanel/equipmentCard/equipmentBox_bt"));
    harness->Frames(1);
    GameObject* one = SceneChild(MysteryBoxPanel::kSingleBox);
    ASSERT_TRUE(Shown(one));
    EXPECT_NE(CameraTexture(one, MysteryBoxPanel::kStageCamera), 0u);
    EXPECT_EQ(PictureTexture(harness->Find(tab + "lotteryDataPanel/stage")),
              CameraTexture(one, MysteryBoxPanel::kStageCamera));
    // Two taps without a frame between them: the first leaves the one-box screen, the second
    // closes the entry screen and the frame with it.
    ASSERT_TRUE(harness->Tap(tab + "back_bt"));
    ASSERT_TRUE(harness->Tap(tab + "back_bt"));
    harness->Frames(1);
    EXPECT_FALSE(Shown(harness->Find("CoreSystemPanel")));
    EXPECT_FALSE(Shown(one));
    EXPECT_FALSE(Shown(both));
    EXPECT_TRUE(rig->ActiveSelf());
    EXPECT_NE(engine::Camera::main(), nullptr);
}

// Leaving the boxes' tab for another tab of the system frame brings the HUD back behind the frame,
// not over it.
TEST_F(MysteryBoxStageTest, AnotherTabOfTheSystemFrameKeepsTheHudBehindTheFrame) {
    OpenBoxes();
    ASSERT_TRUE(harness->Tap("MysteryBoxPanel/window/back_bt"));
    harness->Frames(1);
    UIManager::ShowCoreSystemPanel(PathData::UIPanel_MysteryBoxPanel, "");
    harness->Frames(2);
    EXPECT_TRUE(RigHidden());
    // Here the boxes are left without their back button, so the tab change itself has to bring
    // back the rig and the HUD.
    ASSERT_TRUE(harness->Tap("CoreSystemPanel/selection_game/toggles/KnapsackPanel"));
    harness->Frames(2);
    GameObject* frame = harness->Find("CoreSystemPanel");
    GameObject* hud = harness->Find("GamePanel");
    ASSERT_TRUE(Shown(harness->Find("CoreSystemPanel/panels/KnapsackPanel")));
    ASSERT_TRUE(hud);
    EXPECT_LT(hud->GetTransform()->GetSiblingIndex(), frame->GetTransform()->GetSiblingIndex());
    EXPECT_FALSE(RigHidden());

    // The second way out: back to the boxes' tab, then the frame's own close button. Rig and HUD
    // must return from there too.
    ASSERT_TRUE(harness->Tap("CoreSystemPanel/selection_game/toggles/MysteryBoxPanel"));
    harness->Frames(2);
    ASSERT_TRUE(harness->Tap("CoreSystemPanel/close_bt"));
    harness->Frames(2);
    EXPECT_FALSE(Shown(frame));
    EXPECT_TRUE(Shown(hud));
    EXPECT_TRUE(rig->ActiveSelf());
    EXPECT_NE(engine::Camera::main(), nullptr);
}

// Drawn in a window, the one-box screen's picture holds the stage: the chest's red wood and gold
// bands over the stage's brown backdrop, not a blank rectangle.
TEST_F(MysteryBoxStageTest, TheStagePictureHoldsTheDrawnChest) {
    if (!XvfbDisplay::Available()) GTEST_SKIP() << "Xvfb is not installed";
    OpenBoxes();
    ASSERT_TRUE(harness->Tap(std::string(kEnter) + "weaponCard/weaponBox_bt"));
    harness->Frames(2);
    const engine::Rect stage = ScreenLayout::ScreenRect(harness->Find(std::string(kOneBox) + "stage"));
    constexpr int kWidth = 960, kHeight = 540;
    const auto picture = DrawInWindow(data / "box-stage.png", kWidth, kHeight);
    ASSERT_TRUE(picture) << "nothing drawn";
    EXPECT_TRUE(RigHidden()) << "drawn without the main camera";
    // The stage rect is in the game's screen units and the window has its own size. If the screen
    // is 1920 wide, sx is 0.5 and x 400 becomes column 200.
    const float sx = static_cast<float>(kWidth) / static_cast<float>(engine::Screen::width);
    const float sy = static_cast<float>(kHeight) / static_cast<float>(engine::Screen::height);
    int chest = 0, backdrop = 0, pixels = 0;
    // Two pixels are left out along each side, so blended or neighbouring edge pixels stay out of
    // the counts.
    for (int y = static_cast<int>(stage.y * sy) + 2; y < static_cast<int>((stage.y + stage.height) * sy) - 2;
         ++y)
        for (int x = static_cast<int>(stage.x * sx) + 2;
             x < static_cast<int>((stage.x + stage.width) * sx) - 2; ++x) {
            // y counts from the bottom and the picture's rows from the top, so the row is flipped:
            // y 0 reads row 539. Each pixel takes four values.
            const auto* p = &picture->rgba[(static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4];
            ++pixels;
            // Red must exceed green by more than 45. A pixel counted as backdrop can't pass: its
            // red is at most 84 and its green at least 54, a difference of 30.
            chest += p[0] > p[1] + 45;
            backdrop += std::abs(p[0] - 77) < 8 && std::abs(p[1] - 61) < 8 && std::abs(p[2] - 46) < 8;
        }
    // A sample of over 1000 pixels gives the limits weight: at 10000 pixels, more than 500 must be
    // chest and more than 500 backdrop. One flat colour can't satisfy both.
    ASSERT_GT(pixels, 1000);
    EXPECT_GT(chest, pixels / 20) << "the chest";
    EXPECT_GT(backdrop, pixels / 20) << "the stage's backdrop around it";
}

} // namespace
