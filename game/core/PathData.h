#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The names the whole game shares as text: panels, events, scene objects, save files, loading tips,
// and the interstitial positions of each panel.
class PathData {
public:
    // Panels (resource "UIPanel/<name>" and object name).
    static inline const std::string UIPanel_MenuPanel = "MenuPanel";
    // One text serves both as the last part of the resource path and as the object name, so
    // \"GamePanel\" stands for the resource \"UIPanel/GamePanel\". Changing it means renaming
    // both.
    static inline const std::string UIPanel_GamePanel = "GamePanel";
    // Opened by the menu's setting_bt button, which also reports an analytics event.
    static inline const std::string UIPanel_SettingPanel = "SettingPanel";
    // Opened from the menu by knapsack_bt; the button's name and the panel's text are separate and
    // can change independently.
    static inline const std::string UIPanel_KnapsackPanel = "KnapsackPanel";
    static inline const std::string UIPanel_PopUpPanel = "PopUpPanel";
    // Opened from the menu by signin_bt.
    static inline const std::string UIPanel_SigninPanel = "SigninPanel";
    static inline const std::string UIPanel_ShopPanel = "ShopPanel";
    static inline const std::string UIPanel_MailPanel = "MailPanel";
    static inline const std::string UIPanel_MakePanel = "MakePanel";
    static inline const std::string UIPanel_MountPanel = "MountPanel";
    static inline const std::string UIPanel_TameZooPanel = "TameZooPanel";
    static inline const std::string UIPanel_ForgePanel = "ForgePanel";
    static inline const std::string UIPanel_PickupAssetsPanel = "PickupAssetsPanel";
    static inline const std::string UIPanel_MapPanel = "MapPanel";
    static inline const std::string UIPanel_TaskPanel = "TaskPanel";
    static inline const std::string UIPanel_DebugPanel = "DebugPanel";
    static inline const std::string UIPanel_DescriptionPanel = "DescriptionPanel";
    static inline const std::string UIPanel_BedRestPanel = "BedRestPanel";
    static inline const std::string UIPanel_AutoYieldPanel = "AutoYieldPanel";
    static inline const std::string UIPanel_RewardPanel = "RewardPanel";
    static inline const std::string UIPanel_UpgradeBuildPanel = "UpgradeBuildPanel";
    static inline const std::string UIPanel_UpgradeProgressPanel = "UpgradeProgressPanel";
    static inline const std::string UIPanel_JackpotPanel = "JackpotPanel";
    static inline const std::string UIPanel_MysteryBoxPanel = "MysteryBoxPanel";
    static inline const std::string UIPanel_LoadPanel = "LoadPanel";
    static inline const std::string UIPanel_NotNetworkPanel = "NotNetworkPanel";
    static inline const std::string UIPanel_CoreSystemPanel = "CoreSystemPanel";
    static inline const std::string UIPanel_SeparatePanel = "SeparatePanel";
    static inline const std::string UIPanel_KeepOutPanel = "KeepOutPanel";
    // From here on the constants lack the UIPanel_ prefix, so a search for that prefix does not
    // find them.
    static inline const std::string GiftBagPanel = "GiftBagPanel";
    static inline const std::string ZooMsgPanel = "ZooMsgPanel";
    static inline const std::string ZooItemBookPanel = "ZooItemBookPanel";
    static inline const std::string TopUpPanel = "TopUpPanel";
    static inline const std::string DialogPanel = "DialogPanel";
    // Unlike the names above, this text does not end in \"Panel\".
    static inline const std::string UIPanel_Tag_Prop = "Prop";

    // Events.
    static inline const std::string Event_UpdateGoldText = "Event_UpdateGoldText";
    static inline const std::string Event_UpdatePlayerProperty = "Event_UpdatePlayerProperty";
    static inline const std::string Event_UpdateMountPanel = "Event_UpdateMountPanel";
    static inline const std::string Event_UpdateGoodsTabs = "Event_UpdateGoodsTabs";
    static inline const std::string Event_UpdatePickButtonUpActive = "Event_UpdatePickButtonUpActive";
    // The pick button's label (std::string).
    static inline const std::string Event_UpdatePickButtonLabel = "Event_UpdatePickButtonLabel";
    // The crosshair shown (bool): in the aiming and building views.
    static inline const std::string Event_ShowAimPoint = "Event_ShowAimPoint";
    // The crosshair's look (bool): whether a creature is under it.
    static inline const std::string Event_ChangeAimPoint = "Event_ChangeAimPoint";
    // The view-switch button shown (bool): while a gun is in hand.
    static inline const std::string Event_UpdateSwitchViewButtonActive = "Event_UpdateSwitchViewButtonActive";
    static inline const std::string Event_UpdateTameButtonUpActive = "Event_UpdateTameButtonUpActive";
    static inline const std::string Event_UpdateMoveButtonUpActive = "Event_UpdateMoveButtonUpActive";
    static inline const std::string Event_UpdateInteractiveButtonUpActive =
        "Event_UpdateInteractiveButtonUpActive";
    static inline const std::string Event_UpdateRideButtonUpActive = "Event_UpdateRideButtonUpActive";
    static inline const std::string Event_UpdateRotateButtonUpActive = "Event_UpdateRotateButtonUpActive";
    static inline const std::string Event_ShowHintImageAnim = "Event_ShowHintImageAnim";
    static inline const std::string Event_ShowZooHpProgress = "Event_ShowZooHpProgress";
    static inline const std::string Event_HideZooHpProgress = "Event_HideZooHpProgress";
    static inline const std::string Event_UpdateMountProgress = "Event_UpdateMountProperty";
    static inline const std::string Event_UpdateMountIcon = "Event_UpdateMountIcon";
    static inline const std::string Event_SwitchBuildingModel = "Event_SwitchBuildingModel";
    static inline const std::string Event_SwitchDeleteModel = "Event_SwitchDeleteModel";
    static inline const std::string Event_ShowIndicator = "Event_ShowIndicator";
    static inline const std::string Event_UpdateFlyButtonUpActive = "Event_UpdateFlyButtonUpActive";
    static inline const std::string Event_UpdateGamePanelMissionItems = "Event_UpdateGamePanelMissionItems";
    // (int id): a current chain mission reached its target and its reward waits to be taken.
    static inline const std::string Event_MissionRewardDue = "Event_MissionRewardDue";
    // An acquisition counter grew (PropID): the missions check their targets.
    static inline const std::string Event_PropAcquired = "Event_PropAcquired";
    // Items went into the pocket (PropID): the mission guide ends when it was guiding them.
    static inline const std::string Event_PocketPropAdded = "Event_PocketPropAdded";
    static inline const std::string Event_UpdateGameCtrlMainButton = "Event_UpdateGameCtrlMainButton";
    static inline const std::string Event_UpdateMountProgressPanel = "Event_UpdateMountProgressPanel";
    static inline const std::string Event_UpdateFollowButtonUpActive = "Event_UpdateFollowButtonUpActive";
    static inline const std::string Event_UpdateExitFollowButtonUpActive =
        "Event_UpdateExitFollowButtonUpActive";
    static inline const std::string Event_UpdateLikeFood = "Event_UpdateLikeFood";
    static inline const std::string Event_GuideStateHideBtn = "Event_GuideStateHideBtn";
    static inline const std::string Event_UpdateBuilddingBtn = "Event_UpdateBuilddingBtn";
    // The text is shorter than the constant's name, without \"Button\", so a search for one does
    // not find the other.
    static inline const std::string Event_UpdateKnapsackListFunctionButtonState =
        "Event_UpdateKnapsackListFunctionState";
    static inline const std::string Event_UpdateExpansionKnapsackList = "Event_UpdateExpansionKnapsackList";
    static inline const std::string Event_UpdateMailPanelGold = "Event_UpdateMailPanelGold";
    static inline const std::string Event_UpdateKnapsackPanelPanelGold = "Event_UpdateKnapsackPanelPanelGold";
    static inline const std::string Event_PopUpPanelNativeAd = "Event_PopUpPanelNativeAd";

    // Scene objects, effects and save-file base names.
    static inline const std::string GameSceneName = "GameScene";
    // Scene objects, effects and save-file base names.
    static inline const std::string Blood = "Blood";
    static inline const std::string B_Cropland_Notdp = "B_Cropland_Notdp";
    static inline const std::string B_Rail_Upgrade = "B_Rail_Upgrade";
    static inline const std::string DoubleBox = "DoubleBox";
    static inline const std::string SingleBox = "SingleBox";
    // MenuPanel passes this to JsonMangaer::SavePath to see whether a saved game exists and so
    // whether to show the continue button. With another text the path would change, and progress
    // saved under the old name would no longer be found.
    static inline const std::string json_saveModuleData = "json_saveModuleData";
    // Kept apart from the progress file: the menu's check for a saved game does not look at this
    // one.
    static inline const std::string json_saveSystemData = "json_saveSystemData";

    // Shown one at a time at random on the loading screen.
    static inline const std::array<std::string, 12> loadTipsArr = {
        "如果遇到无法战胜的对手，最好的办法就是趁早逃跑",
        "用露营架加工食材不仅仅会变得更加美味，营养价值也会获得提升",
        "趁早使用材料制造一台“淡水收集器”，让淡水饮用得到一个基本的保障",
        "升级营地的兽栏，能够驯养更多的坐骑",
        "执行任务能够获得丰富的任务奖励",
        "将获得的种子播种到农田中，等待一段就能结出可以食用的果实",
        "点击小地图能够看到所有动物的大概出没位置",
        "多下水看看，水中也有不少的资源",
        "使用传送台传送，进入Boss的领地",
        "每种生物都有不同的性格，有些会主动攻击，有些会逃跑",
        "盲盒抽奖每隔一段时间可以免费抽取一件不错的武器装备",
        "击败Boss能获得Boss身上丰富的资源",
    };

    // Lines of the castaway about places.
    static inline const std::array<std::string, 10> SiteDialog = {
        "这片区域土壤肥沃。看起来很适合种些东西。",
        "这边看起来有很多活跃的小型野兽",
        "感觉好像整个世界就剩这个孤岛……",
        "大海茫茫一片",
        "我也不知道自己是幸运还是不幸。",
        "那里有些个头超大但却温和憨厚的鸟儿！",
        "我都不知道自己究竟是跌落异星还是穿越古代了。",
        "我最好随身带着厉害点的武器",
        "不管怎么样我都要努力生存下去！",
        "止血草可以迅速止血",
    };

    // Interstitial ad positions per panel, in the order of the settings file "settings/ads" (read on first
    // use).
    using AdPositionTable = nlohmann::ordered_map<std::string, std::vector<std::string>>;
    // Returns a reference to the one shared table. Its rows are replaced by each LoadAdPositions
    // call, so references or iterators to single rows must not be kept across a reload.
    static const AdPositionTable& OPPOID();
    // The position each panel used last (-1 before the first), one entry per row of OPPOID.
    static nlohmann::ordered_map<std::string, int>& currentADID();

    // (Re)reads the shipped settings.
    static void LoadAdPositions();
    // Replaces the ad positions with those of a settings text; a text that cannot be read leaves no
    // positions (no interstitials) and logs why. Resets currentADID.
    static void LoadAdPositions(std::string_view settingsText);
};
