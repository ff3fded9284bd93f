/*
 * Checks gold first and pocket room second, both before anything is changed, so a refused purchase
 * leaves gold and pocket as they were.
 */
#include "game/rewards/ShopPurchase.h"

#include "game/core/DataManager.h"
#include "game/core/Screens.h"
#include "game/items/KnapsackManager.h"

using KnapsackModule::KnapsackManager;

ShopPurchase::Result ShopPurchase::Buy(const JsonDataModule::ShopDataJsonData& offer) {
    DataManager* data = DataManager::instance.Get();
    KnapsackModule::KnapsackData* pocket = KnapsackManager::Knapsack_Pocket.get();
    if (!data || data->saveModuleData.gold < offer.price) {
        Screens::Get().ShowToast("金币不足！", true);
        return Result::NoGold;
    }
    if (!pocket || !KnapsackManager::IsImpletion(*pocket, offer.propID, offer.count)) {
        Screens::Get().ShowToast("背包已满！", true);
        return Result::NoRoom;
    }
    // Opened before the first change, so that the charge and the goods fall into the same save.
    DataManager::SaveScope saveOnce;
    data->UpdateGold(-offer.price);
    KnapsackManager::AddProp(*pocket, offer.propID, offer.count, KnapsackModule::PropGetType::Null);
    return Result::Bought;
}
