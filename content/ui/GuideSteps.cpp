/*
 * Holds the tutorial's script as plain data. An entry joins a world target with two lists, control
 * paths and player texts, which line up by position, so a sub-step added to one list needs a place
 * in the other. Nothing here checks a path against the screens, so renaming an object in a panel
 * means changing its path here too.
 */
#include "content/ui/GuideSteps.h"

using KnapsackModule::PropID;

namespace GuideSteps {

namespace {

// The controls the tutorial highlights, as object paths.
constexpr const char* kCraft = "GamePanel/make_bt";
constexpr const char* kPick = "GamePanel/pickup_bt";
constexpr const char* kKnapsack = "GamePanel/knapsack_bt";
constexpr const char* kTame = "GamePanel/tame_bt";
constexpr const char* kInteractive = "GamePanel/interactive_bt";
// MakePanel names its tabs by index from 0: tab2 is the weapons tab and tab3 the buildings tab, so
// reordering the tabs moves these highlights.
constexpr const char* kWeaponsTab = "MakePanel/bt_items/tab2";
constexpr const char* kBuildingsTab = "MakePanel/bt_items/tab3";
constexpr const char* kMake = "MakePanel/materialPanel/make_bt";
constexpr const char* kInventoryTab = "CoreSystemPanel/selection_game/toggles/KnapsackPanel";
constexpr const char* kUse = "KnapsackPanel/propGameCtrl/use_bt";
// The path ends in cancel_bt, yet the taming entry pairs it with the text for putting the berries
// in.
constexpr const char* kPutIn = "TameZooPanel/window/cancel_bt";
constexpr const char* kFeed = "TameZooPanel/window/zooPanel/okButton";
constexpr const char* kForge = "ForgePanel/window/materialPanel/forge_bt";

} // namespace

// Builds a new vector on each call. Sub-steps count from 0: in the stone axe entry, position 3
// holds both kMake and its text.
std::vector<GuideData> All() {
    return {
        {PropID::D_Bush, {}, {"走到灌木丛旁，点击拾取按钮采集树枝"}},
        {PropID::D_Rock_S, {}, {"找到地上的小石块，点击拾取按钮"}},
        {PropID::C_Gold,
         {kCraft, kWeaponsTab, "", kMake, "", kInventoryTab},
         {"打开制作", "选择武器", "选中石斧", "制作石斧", "", "打开背包，把石斧拖到武器栏"}},
        {PropID::D_Pine_Tree, {"", kPick}, {"", "靠近树木，点击砍伐"}},
        {PropID::C_Gold, {kCraft, kWeaponsTab, "", kMake}, {"打开制作", "选择武器", "选中石镐", "制作石镐"}},
        {PropID::D_Rock_M, {"", kPick}, {"", "用石镐敲击大块的石头"}},
        {PropID::C_Gold,
         {kCraft, kBuildingsTab, "", kMake, ""},
         {"打开制作", "选择建筑", "选中工作台", "制作工作台", ""}},
        {PropID::C_Gold, {kKnapsack, "", kUse}, {"打开背包", "选中工作台", "点击使用，放在空地上"}},
        {PropID::D_Berry_Tree, {"", kPick}, {"", "在浆果丛旁采集浆果"}},
        {PropID::Z_DODO, {"", kPick}, {"", "打倒渡渡鸟，拾取它掉落的物品"}},
        {PropID::Z_DODO, {"", kTame, "", kPutIn, kFeed}, {"", "点击驯服", "选择浆果", "放入浆果", "喂食"}},
        // Sub-step 6, open the inventory, has the finger alone: the forge's closing (or a step begun with
        // the frame made) puts it on the inventory button, and the inventory on the frame's cell.
        {PropID::B_WorkBench,
         {"", kInteractive, "", kForge, "", "", "", "", kUse},
         {"", "靠近工作台，点击交互", "制作篝火架", "制作篝火架", "完成制作", "拿取篝火架", "打开背包",
          "放置篝火架", "放置篝火架"}},
        {PropID::B_CampingFrame, {"", kInteractive, "", kForge}, {"", "到篝火架上烤一块肉", "", "烤一块肉"}},
    };
}

} // namespace GuideSteps
