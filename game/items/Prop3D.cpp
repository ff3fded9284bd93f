/*
 * Runs the life of a gatherable world object: it binds to its table row, hands out loot strike by
 * strike, hides when the loot is gone and comes back later. Awake finds the row by object name,
 * and OnEnable copies its hit points and counts, so the lookup has to come first. The first strike
 * shuffles the counts into propList and fixes the share size; later strikes cut shares off the
 * front of that list. When it is empty, HideProp takes the object out of play and schedules
 * ResetAsset, which shows it again and restores the counts for a new draw.
 */
#include "game/items/Prop3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/core/EventListener.h"
#include "game/core/GameScene.h"
#include "game/core/PathData.h"
#include "game/core/PropData.h"
#include "game/items/EnumNames.h"
#include "game/items/KnapsackManager.h"
#include "game/player/PlayerCtrl.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>

using KnapsackModule::KnapsackManager;
using KnapsackModule::PropID;

namespace {
// Fraction of the full draw that one strike takes. With 20 items a strike takes 4, so the object
// lasts five strikes.
constexpr float kShare = 0.2f;
}

// The object name must equal a PropID enumerator name, such as D_Rock_S. With any other name
// propID keeps the value it already had. A building without a row is accepted silently; anything
// else without one is logged and then ignored by the methods that need the row.
void Prop3D::Awake() {
    // HideProp schedules this method by the same text, so the two strings must stay identical.
    RegisterMethod("ResetAsset", [this] { ResetAsset(); });
    // Optional child. When present, only this part is switched off on breaking and the rest of the
    // object stays in the scene.
    hideNode = GetTransform()->Find("hideNode");
    if (auto id = KnapsackModule::EnumFromName<PropID>(GetGameObject()->name)) propID = *id;
    if (!GetMapAssetsGoData() && !KnapsackModule::IsBuliding(propID))
        engine::Log::Error("无法找到对应的道具数据：" + GetGameObject()->name);
}

// Refills hit points and counts from the row each time the object is enabled. It leaves propList
// alone, so loot drawn earlier but not yet taken is kept.
void Prop3D::OnEnable() {
    if (!mapAssetsGoData) return;
    maxHp = hp = mapAssetsGoData->hp;
    countArr = mapAssetsGoData->countArr;
}

// Looks the row up again on each call and stores the result in the member as well as returning it.
// Clearing the member first means a failed search leaves null and not the previous row.
const JsonDataModule::MapAssetsGoData* Prop3D::GetMapAssetsGoData() {
    mapAssetsGoData = nullptr;
    for (const auto& row : PropData::MapAssetsGoData())
        if (row.prop == propID) {
            // Keeps the address of the row and not a copy, so the table must leave its rows in
            // place while this object uses them. If several rows have the same prop, the first one
            // wins.
            mapAssetsGoData = &row;
            break;
        }
    return mapAssetsGoData;
}

// True only when the bare hand is the single entry. A tool list with W_Fist and an axe gives
// false, and so does an empty list or a missing row.
bool Prop3D::IsPickedByHand() const {
    return mapAssetsGoData && mapAssetsGoData->getTool.size() == 1 &&
           mapAssetsGoData->getTool[0] == PropID::W_Fist;
}

// Turns the per-item counts into a shuffled list of single items and works out the share. It does
// nothing while loot remains, so calling it at every strike is harmless and extractNum keeps the
// value based on the full total, not on what is left.
void Prop3D::GetAssetsPropList() {
    if (!propList.empty() || !mapAssetsGoData) return;
    // Works on a copy because the loop counts it down, while countArr has to keep the full
    // amounts.
    std::vector<int> left = countArr;
    // Gives the counts the same length as propArr, so one index serves both. Missing counts become
    // 0, and surplus ones are dropped before the total is taken.
    left.resize(mapAssetsGoData->propArr.size(), 0);
    const int total = std::accumulate(left.begin(), left.end(), 0);
    // Runs until the whole total has been drawn; a miss does not advance the counter. With a total
    // of 0 the body never runs, so no random index is asked of an empty list.
    for (int drawn = 0; drawn < total;) {
        // Picks an item kind and not a single unit, so kinds are equally likely whatever their
        // counts. With counts 1 and 9 the single item has an even chance of coming out first. The
        // upper bound has to be exclusive for the index to stay in range.
        const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        // This kind is used up, so draw again without counting the attempt.
        if (left[index] <= 0) continue;
        --left[index];
        propList.push_back(mapAssetsGoData->propArr[index]);
        ++drawn;
    }
    // The cast rounds down: 13 items give 2.6 and so a share of 2. The remainder is handed out
    // with the last strike.
    extractNum = static_cast<int>(static_cast<float>(total) * kShare);
    // The test also protects the division, since a total below five gives a share of 0. For 13
    // items and a share of 2 the logged number of strikes is 6.
    if (extractNum > 0)
        engine::Log::Info("拿取次数：" + std::to_string(static_cast<int>(propList.size()) / extractNum));
}

// Moves one share from propList to the pocket. All checks come before the first change, so a
// strike that is turned down leaves the loot as it was and can be repeated.
void Prop3D::ExtractPickUpProp() {
    if (!GetGameObject()->ActiveInHierarchy() || !mapAssetsGoData || !KnapsackManager::Knapsack_Pocket)
        return;
    // Loot is drawn here only if the first listed tool is something other than the bare hand.
    // Otherwise this strike adds nothing to propList and goes on with whatever is already there.
    if (!mapAssetsGoData->getTool.empty() && mapAssetsGoData->getTool[0] != PropID::W_Fist)
        GetAssetsPropList();
    // Guarantees that a full share can be cut from the front of the list and that pairs will hold
    // at least one entry, which the pocket check reads without testing.
    if (extractNum <= 0 || static_cast<int>(propList.size()) < extractNum) return;
    // The share grouped by item, in order of first appearance.
    std::vector<std::pair<PropID, int>> pairs;
    // Adds one unit to its group, opening a new group at the end for an item not seen yet. Wood,
    // rock, wood becomes wood 2, rock 1.
    auto addItem = [&pairs](PropID id) {
        auto found =
            std::find_if(pairs.begin(), pairs.end(), [id](const auto& pair) { return pair.first == id; });
        if (found == pairs.end())
            pairs.emplace_back(id, 1);
        else
            ++found->second;
    };
    std::for_each(propList.begin(), propList.begin() + extractNum, addItem);
    // Has to come before the erase below, so that the toast and return leave the share in propList
    // for a later strike.
    if (!KnapsackManager::IsImpletion(*KnapsackManager::Knapsack_Pocket, pairs[0].first, pairs[0].second)) {
        UIManager::ShowToast("背包已满!!!", true);
        return;
    }
    // The share is already counted in pairs, so removing it here loses nothing.
    propList.erase(propList.begin(), propList.begin() + extractNum);
    // A remainder smaller than a share could never pass the size check of another strike, so it
    // goes out with this one. With 13 items and a share of 2, the sixth strike leaves 1, and the
    // player gets 3 items at once.
    if (static_cast<int>(propList.size()) < extractNum) {
        std::for_each(propList.begin(), propList.end(), addItem);
        propList.clear();
    }
    // One call for each distinct item with its summed count, not one for each unit.
    for (const auto& [id, count] : pairs) {
        engine::Log::Info("抽取道具：" + std::string(KnapsackModule::EnumName(id)) +
                          "  个数 : " + std::to_string(count));
        KnapsackManager::AddProp(*KnapsackManager::Knapsack_Pocket, id, count, true,
                                 KnapsackModule::PropGetType::Gether);
    }
    // True after the last strike, whether the share came out even or the remainder was added to
    // it.
    if (propList.empty()) {
        engine::Log::Info("道具抽取完毕");
        HideProp();
    }
}

// Takes the object out of play in one of two ways, drops it as the player's target and starts the
// timer for its return. ResetAsset undoes the first step and has to mirror it branch by branch.
void Prop3D::HideProp() {
    if (hideNode) {
        // The object itself stays active in this branch, so losing the Prop tag is what marks it
        // as not gatherable until ResetAsset puts the tag back.
        GetGameObject()->tag = "Untagged";
        hideNode->GetGameObject()->SetActive(false);
    } else {
        GetGameObject()->SetActive(false);
    }
    // Clears the target only if it is this object, so a target the player has since taken
    // elsewhere is kept. The scene and the player are tested first because either may be absent.
    if (GameScene::instance && GameScene::instance->player &&
        GameScene::instance->player->currentProp3D == this)
        GameScene::instance->player->currentProp3D.Reset();
    // Sent on every call, even when this object was not the player's target.
    EventListener::Dispatch(PathData::Event_UpdatePickButtonUpActive, false);
    // The delay comes from the row, so an object without one stays hidden unless something else
    // calls ResetAsset.
    if (mapAssetsGoData) Invoke("ResetAsset", static_cast<float>(mapAssetsGoData->resetTime));
}

// Brings the object back through the same branch that HideProp used. It does not fill propList;
// the next strike does that from the counts.
void Prop3D::ResetAsset() {
    if (hideNode) {
        hideNode->GetGameObject()->SetActive(true);
        GetGameObject()->tag = "Prop";
    } else {
        GetGameObject()->SetActive(true);
    }
    // Needed for the hideNode branch, where this object was not switched off and on, so its own
    // enabling cannot be relied on to restore the counts.
    if (mapAssetsGoData) countArr = mapAssetsGoData->countArr;
}
