#pragma once

#include "game/core/EventCallBack.h"
#include "game/core/PopUpType.h"
#include "game/core/records/PropID.h"
#include "game/core/records/RewardType.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// What the parts below the screens (data, rules, creatures, the player) ask of them: short messages,
// the speech bubble, pop-ups and panels by name. The panel manager answers (it installs itself when
// the program holds it); without it every request is only logged.
class Screens {
public:
    virtual ~Screens() = default;

    virtual void ShowToast(std::string_view str, bool isAstrict);
    virtual void ShowDialog(std::string_view text);
    virtual void ShowRamdonDialog(const std::vector<std::string>& textArr);
    virtual void ShowPopUpPanel(PopUpType popUIType, const std::string& hint, EventCallBack cancelCallBack,
                                EventCallBack okCallBack);
    virtual void ShowPopUpPanel(PopUpType popUIType, const std::string& skin, int count,
                                EventCallBack cancelCallBack, EventCallBack okCallBack);
    virtual engine::GameObject* ShowUIPanel(const std::string& panelName);
    virtual engine::GameObject* GetExistUIPanel(const std::string& uiPanelName);
    virtual void KeepOutAllPanel(bool isKeepOut);
    virtual engine::GameObject* ShowGiftBag(RewardType rewardType);
    virtual void ShowZooMsgPanel(KnapsackModule::PropID propID, bool isNew);
    virtual void ShowPickupAssetsPanel(KnapsackModule::PropID propID);
    virtual void ShowUpgradePanel();

    // The screens of this program.
    static Screens& Get();
    static void Install(Screens& screens);
};
