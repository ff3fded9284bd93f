/*
 * Works out the HUD's badges in one pass from the save records, the mail knapsack and the mystery
 * boxes. Each badge is fetched by button name from hud.redPointDic, and one that is not registered
 * is skipped without affecting the rest. No counts are kept between calls, so a change in the data
 * shows after the next pass.
 */
#include "game/ui/hud/HudRedPoints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/items/KnapsackManager.h"
#include "game/missions/MissionManager.h"
#include "game/rewards/SigninCycle.h"
#include "game/rewards/MysteryBox.h"
#include "game/ui/GamePanel.h"
#include "game/ui/hud/HudWidgets.h"

using engine::GameObject;
using engine::Transform;

void HudRedPoints::UpdateRedPointState() {
    if (!DataManager::instance) return;
    const SaveModuleData& save = DataManager::instance->saveModuleData;
    const SaveSystemData& system = DataManager::instance->saveSystemData;
    // Uses find, as indexing the map would add an empty entry for an unknown name.
    auto badge = [this](const char* name) -> GameObject* {
        auto found = hud.redPointDic.find(name);
        return found == hud.redPointDic.end() ? nullptr : found->second.Get();
    };
    if (GameObject* mail = badge("mail_bt")) {
        const auto& box = KnapsackModule::KnapsackManager::Knapsack_Mail;
        const int count = box ? static_cast<int>(box->propDataList.size()) : 0;
        mail->SetActive(count > 0);
        if (mail->GetTransform()->ChildCount() > 0)
            if (engine::Text* text = HudWidgets::TextOf(mail->GetTransform()->GetChild(0)))
                text->text = std::to_string(count);
    }
    if (GameObject* lottery = badge("lottery_bt"))
        lottery->SetActive(MysteryBox::IsFree(true) || MysteryBox::IsFree(false));
    if (GameObject* book = badge("zooItemBook_bt")) {
        const int waiting = DataManager::instance->GatZooItemBookToReceiveCount();
        book->SetActive(waiting > 0);
        if (engine::Text* text = HudWidgets::TextOf(book->GetTransform()->Find("Text")))
            text->text = std::to_string(waiting);
    }
    if (GameObject* signin = badge("signin_bt")) {
        // Has to come before isSignin is read: system refers to the live record, so whatever
        // InitDay changes there already counts in this pass.
        SigninCycle::InitDay(SigninCycle::Now());
        signin->SetActive(!system.isSignin);
    }
    if (GameObject* task = badge("task_bt")) {
        const int offered = static_cast<int>(save.currentMissionList.size());
        const int waiting = MissionManager::IsContainDoneMission(save.everyDayMissionList) +
                            MissionManager::IsContainDoneMission(save.achievementMissionList);
        // Finished daily or achievement missions light the badge too, but the number stands for
        // the current missions alone. With none offered and one finished, the badge shows without
        // a number.
        task->SetActive(offered > 0 || waiting > 0);
        if (Transform* number = task->GetTransform()->Find("Text")) {
            number->GetGameObject()->SetActive(offered > 0);
            if (engine::Text* text = HudWidgets::TextOf(number)) text->text = std::to_string(offered);
        }
    }
}
