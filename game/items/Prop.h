#pragma once

#include "game/core/TableLookup.h"
#include "game/core/records/PropID.h"
#include "game/core/records/PropType.h"
#include "game/items/PropKind.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KnapsackModule {

// An item definition, made fresh from its configuration row by KnapsackManager::GetPropData.
class Prop {
public:
    virtual ~Prop() = default; // definitions are handed out through the base

    KnapsackModule::PropType propType{};
    KnapsackModule::PropID propID = KnapsackModule::PropID::Null;
    std::string name;
    std::string message;
    std::string skin;
    int maxCount = 0;
    std::string getText;
    int sPrice = 0;
    int price = 0;
    int hp = 0; // durability of a new weapon or armour piece, hit points of a creature

    KnapsackModule::PropType PropType() const { return propType; }
    KnapsackModule::PropID PropID() const { return propID; }
    const std::string& Name() const { return name; }
    const std::string& Message() const { return message; }
    const std::string& Skin() const { return skin; }
    int MaxCount() const { return maxCount; }
    const std::string& GetText() const { return getText; }
    int SPrice() const { return sPrice; }
    int Hp() const { return hp; }

    bool IsMaterial() const { return KnapsackModule::IsMaterial(propID); }
    bool IsConsumable() const { return KnapsackModule::IsConsumable(propID); }
    bool IsEquipment() const { return KnapsackModule::IsEquipment(propID); }
    bool IsWeapon() const { return KnapsackModule::IsWeapon(propID); }
    bool IsBuliding() const { return KnapsackModule::IsBuliding(propID); }
    bool IsZoo() const { return KnapsackModule::IsZoo(propID); }
    bool Is3DProp() const { return KnapsackModule::Is3DProp(propID); }

protected:
    Prop(KnapsackModule::PropType type, KnapsackModule::PropID id) : propType(type), propID(id) {}

    // The fields every item table shares: name, getText, maxCount, message, skin, sPrice.
    template <class Row> void CopyCommon(const Row& row) {
        name = row.name;
        getText = row.getText;
        maxCount = row.maxCount;
        message = row.message;
        skin = row.skin;
        sPrice = row.sPrice;
    }

    // Index of the first row keyed by id; logs missText followed by the id's name when none is.
    template <class Row>
    static std::optional<std::size_t> FindRow(const std::vector<Row>& rows, KnapsackModule::PropID Row::*key,
                                              KnapsackModule::PropID id, std::string_view missText) {
        auto index = FirstRowIndex(rows, key, id);
        if (!index) LogMissingRow(missText, id);
        return index;
    }

private:
    static void LogMissingRow(std::string_view missText, KnapsackModule::PropID id);
};

} // namespace KnapsackModule
