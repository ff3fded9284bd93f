#pragma once

#include "game/core/JsonDataModule/ShopDataJsonData.h"

// Buying a shop offer for gold.
class ShopPurchase {
public:
    enum class Result { Bought, NoGold, NoRoom };

    // Takes the price and puts the goods into the pocket in one save, so a stop leaves both or
    // neither. Short of gold ("金币不足！") or of pocket room ("背包已满！") nothing is charged; the
    // toast is shown here.
    static Result Buy(const JsonDataModule::ShopDataJsonData& offer);
};
