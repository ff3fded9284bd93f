/*
 * Holds the rules for putting items into containers, moving them and taking them out. Ordinary
 * additions go through StackProp, which places the whole amount or nothing, while AddProp adds the
 * consequences: the gold total, the pocket's event and counters, and the save. The player's three
 * containers live in the progress record and are cached in static pointers, which GetKnapsackData
 * has to refresh whenever the record's containers are replaced. ContainerRules ties this to new
 * games and loading, where repair comes before the refresh.
 */
#include "game/items/KnapsackManager.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/core/DataManager.h"
#include "game/core/EventListener.h"
#include "game/core/PathData.h"
#include "game/core/ProgressRules.h"
#include "game/core/PropData.h"
#include "game/items/BuildingProp.h"
#include "game/items/ConsumablesProp.h"
#include "game/items/ContainerRepair.h"
#include "game/items/EquipmentProp.h"
#include "game/items/MaterialProp.h"
#include "game/items/WeaponProp.h"
#include "game/items/ZooProp.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace KnapsackModule {

namespace {

template <class Definition, class Row>
std::unique_ptr<Prop> Make(const std::vector<Row>& rows, PropID Row::*key, PropID id) {
    // An id without a row yields null, which is how callers recognise an unknown item.
    if (!FirstRowIndex(rows, key, id)) return nullptr;
    return std::make_unique<Definition>(id);
}

constexpr const char* kPocketName = "背包";
constexpr const char* kEquipmentColumnName = "装备栏";
constexpr const char* kMailName = "邮箱";

// Null while there is no DataManager. Otherwise it points at the live record, so writes through it
// change the game's progress directly.
SaveModuleData* Progress() {
    if (!DataManager::instance) return nullptr;
    return &DataManager::instance->saveModuleData;
}

void SaveProgress() {
    if (DataManager::instance) DataManager::instance->SaveGameData(SaveType::SaveModuleData);
}

ItemGridData EmptySlot(int position) {
    return ItemGridData(PropID::Null, 0, position, 0, position, PropGetType::Null);
}

void AppendEmptySlots(KnapsackData& knapsackData, int count) {
    // The position is the list's size before each push, so numbering continues: after 20 slots
    // come 20, 21 and so on.
    for (int i = 0; i < count; ++i)
        knapsackData.propDataList.push_back(EmptySlot(static_cast<int>(knapsackData.propDataList.size())));
}

bool IsPocket(const KnapsackData& knapsackData) {
    // Compared by id, not by address, so the trial copy made in AddPropArr is treated as the
    // pocket too.
    return KnapsackManager::Knapsack_Pocket && KnapsackManager::Knapsack_Pocket->id == knapsackData.id;
}

ItemGridData* SlotAt(KnapsackData& knapsackData, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= knapsackData.propDataList.size()) {
        engine::Log::Error("格子序号超出范围：" + std::to_string(index) + " / " + knapsackData.name);
        return nullptr;
    }
    // Points into the vector, so it must not be kept across a call that appends slots.
    return &knapsackData.propDataList[static_cast<std::size_t>(index)];
}

// Whether a slot described by the descriptor takes the item: same category and, for equipment,
// the same body slot.
bool Accepts(const EquipmentGridData& descriptor, const Prop* item) {
    if (!item || item->PropType() != descriptor.propType) return false;
    if (descriptor.propType != PropType::Equipment) return true;
    const auto* equipment = dynamic_cast<const EquipmentProp*>(item);
    return equipment && equipment->equipmentType == descriptor.equipmentType;
}

// Places the items into the slots (all or none) and nothing else: no gold, no counting, no save.
KnapsackManager::AddResult StackProp(KnapsackData& knapsackdata, PropID propID, int count,
                                     PropGetType propGetType, std::optional<int> hp = {}) {
    KnapsackManager::AddResult result{propID, 0, 0, nullptr};
    if (count <= 0) {
        engine::Log::Warning("添加数量无效：" + std::to_string(count));
        return result;
    }
    // Gold takes no slot: it is reported as added with a null slot, and AddProp puts it on the
    // gold total.
    if (propID == PropID::C_Gold) {
        result.added = count;
        return result;
    }
    // This test makes the call all or nothing; once it passes, the two loops below need no path
    // for a remainder.
    if (!KnapsackManager::IsImpletion(knapsackdata, propID, count)) {
        result.leftOver = count;
        return result;
    }
    const auto prop = KnapsackManager::GetPropData(propID); // IsImpletion found it
    const int maxCount = prop->MaxCount();
    // The pocket counts the acquisition, so its slots keep no way of obtaining.
    const PropGetType slotGetType = IsPocket(knapsackdata) ? PropGetType::Null : propGetType;
    int remaining = count;
    // Started stacks are topped up before empty slots are used. With a limit of 20, stacks of 15
    // and 18 take 5 and 2 of 10 new items, leaving 3 for an empty slot.
    for (ItemGridData& slot : knapsackdata.propDataList) {
        if (remaining <= 0) break;
        if (slot.propID != propID || slot.count >= maxCount) continue;
        const int added = std::min(remaining, maxCount - slot.count);
        slot.count += added;
        slot.propGetType = slotGetType;
        remaining -= added;
        result.slot = &slot;
    }
    auto& slots = knapsackdata.propDataList;
    for (std::size_t i = 0; i < slots.size() && remaining > 0; ++i) {
        if (slots[i].propID != PropID::Null) continue;
        const int added = std::min(remaining, maxCount);
        const int position = static_cast<int>(i);
        // A given hp preserves the wear of a moved item; without one the item starts with its
        // definition's value. Stacks topped up above keep the hp they had.
        slots[i] = ItemGridData(propID, added, position, hp.value_or(prop->Hp()), position, slotGetType);
        remaining -= added;
        // The result ends up naming the last slot that received items.
        result.slot = &slots[i];
    }
    result.added = count;
    return result;
}

} // namespace

std::unique_ptr<Prop> KnapsackManager::GetPropData(PropID id) {
    using namespace JsonDataModule;
    // The kind digit picks both the table to search and the class to build. Each successful call
    // creates a new definition that the caller owns.
    switch (PropKindDigit(id)) {
    case '1':
        return Make<MaterialProp>(PropData::MaterialJsonData(), &MaterialJsonData::propID, id);
    case '2':
        return Make<ConsumablesProp>(PropData::ConsumablesJsonData(), &ConsumablesJsonData::propID, id);
    case '3':
        return Make<EquipmentProp>(PropData::EquipmentJsonData(), &EquipmentJsonData::propID, id);
    case '4':
        return Make<WeaponProp>(PropData::WeaponJsonData(), &WeaponJsonData::propID, id);
    case '5':
        return Make<BuildingProp>(PropData::BulidingJsonData(), &BuildingJsonData::propID, id);
    case '6':
        return Make<ZooProp>(PropData::MapAssetsZooData(), &MapAssetsZooData::prop, id);
    default:
        return nullptr;
    }
}

void KnapsackManager::InitKnapsackData() {
    SaveModuleData* progress = Progress();
    if (!progress) {
        engine::Log::Error("没有存档数据，无法创建玩家容器");
        return;
    }
    const std::pair<KnapsackType, const char*> players[] = {
        {KnapsackType::Pocket, kPocketName},
        {KnapsackType::EquipmentColumn, kEquipmentColumnName},
        {KnapsackType::Mail, kMailName}};
    // Only containers missing by name are created, so a record that has some of them keeps their
    // contents and gains the rest.
    for (const auto& [kind, name] : players)
        if (!FindKnapsackByName(progress->saveKnapsackDataList, name))
            CreateKnapsack(kind, name, &progress->saveKnapsackDataList);
    GetKnapsackData();
}

void KnapsackManager::GetKnapsackData() {
    const SaveModuleData* progress = Progress();
    // The empty list stands in for a missing record, so the three pointers become null instead of
    // keeping containers of an earlier one.
    const KnapsackList none;
    const KnapsackList& list = progress ? progress->saveKnapsackDataList : none;
    Knapsack_Pocket = FindKnapsackByName(list, kPocketName);
    Knapsack_EquipmentColumn = FindKnapsackByName(list, kEquipmentColumnName);
    Knapsack_Mail = FindKnapsackByName(list, kMailName);
}

std::shared_ptr<KnapsackData>
KnapsackManager::CreateKnapsack(KnapsackType knapsackType, const std::string& name,
                                KnapsackList* knapsackDataList,
                                std::optional<KnapsackSaveContainer3D> container3D) {
    auto knapsack = std::make_shared<KnapsackData>();
    knapsack->knapsackType = knapsackType;
    // Without a list the container gets id 0 and is not stored in any list here, so it lives only
    // as long as someone holds the returned pointer.
    knapsack->id = knapsackDataList ? GetKnapsackSoleID(*knapsackDataList) : 0;
    knapsack->name = name.empty() ? std::to_string(knapsack->id) : name;
    knapsack->container3D = std::move(container3D);
    const auto& layouts = PropData::KnapsackJsonData();
    const auto kind = static_cast<std::size_t>(knapsackType);
    if (kind < layouts.size()) {
        knapsack->row = layouts[kind].row;
        knapsack->maxRow = layouts[kind].maxRow;
        knapsack->lineNum = layouts[kind].line;
    } else {
        engine::Log::Error("容器布局表缺少第" + std::to_string(kind) + "行");
    }
    // Row 4 with 5 per row gives 20 empty slots; a negative size counts as zero.
    AppendEmptySlots(*knapsack, std::max(0, knapsack->row) * std::max(0, knapsack->lineNum));
    if (knapsackDataList) knapsackDataList->push_back(knapsack);
    SaveProgress();
    return knapsack;
}

std::shared_ptr<KnapsackData> KnapsackManager::FindKnapsackByName(const KnapsackList& list,
                                                                  const std::string& knapsackName) {
    // Null entries are passed over, and the first of several equal names wins.
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& knapsack) {
        return knapsack && knapsack->name == knapsackName;
    });
    return found == list.end() ? nullptr : *found;
}

int KnapsackManager::GetKnapsackSoleID(const KnapsackList& list) {
    SaveModuleData* progress = Progress();
    int fallback = 0;
    // The reference reaches the saved counter, so ids keep rising across lists and sessions.
    // Without a record the count starts from zero on a local.
    int& counter = progress ? progress->saveKnapsackSoleID : fallback;
    const auto taken = [&](int id) {
        return std::any_of(list.begin(), list.end(),
                           [id](const auto& knapsack) { return knapsack && knapsack->id == id; });
    };
    // The counter advances at least once and then steps over ids in use: from 4, with 5 taken, the
    // result is 6.
    do {
        ++counter;
    } while (taken(counter));
    return counter;
}

KnapsackManager::AddResult KnapsackManager::AddProp(KnapsackData& knapsackdata, PropID propID, int count,
                                                    PropGetType propGetType, std::optional<int> hp) {
    AddResult result = StackProp(knapsackdata, propID, count, propGetType, hp);
    // A refused amount has no consequences: no gold, event, counter or save.
    if (result.added == 0) return result;
    if (propID == PropID::C_Gold) {
        // Goes to the one gold total whichever container was named.
        if (DataManager::instance) DataManager::instance->UpdateGold(count);
        return result;
    }
    // Only what reaches the pocket counts as acquired; filling a storage box or loot container
    // does not.
    if (IsPocket(knapsackdata)) {
        EventListener::Dispatch(PathData::Event_PocketPropAdded, propID);
        SavePlayerPropData(propID, count, propGetType);
    }
    // Saved last, so that the save also holds the counters raised just above.
    SaveProgress();
    return result;
}

std::vector<KnapsackManager::AddResult> KnapsackManager::AddPropArr(KnapsackData& knapsackdata,
                                                                    const std::vector<PropTable>& lines,
                                                                    PropGetType propGetType) {
    // Tried on a copy first: lines of one item, or of items sharing empty slots, take room together.
    KnapsackData trial = knapsackdata;
    // With one empty slot left, two lines of different items would each fit alone, but on the copy
    // the second finds the slot taken. The real container is then untouched and the result is
    // empty.
    for (const PropTable& line : lines)
        if (StackProp(trial, line.propID, line.count, propGetType).leftOver > 0) return {};
    std::vector<AddResult> results;
    for (const PropTable& line : lines)
        results.push_back(AddProp(knapsackdata, line.propID, line.count, propGetType));
    return results;
}

std::string KnapsackManager::AddedText(const AddResult& result) {
    const auto prop = GetPropData(result.propID);
    // An item without a definition is shown by its enum name.
    return (prop ? prop->Name() : std::string(EnumName(result.propID))) + "x" + std::to_string(result.added);
}

bool KnapsackManager::IsImpletion(const KnapsackData& knapsackData, PropID propID, int count) {
    if (propID == PropID::C_Gold) return true;
    const auto prop = GetPropData(propID);
    if (!prop) return false;
    const long long maxCount = prop->MaxCount();
    long long remaining = count;
    // With a limit of 20 and 30 to place, a stack of 15 takes 5, one empty slot takes 20, and a
    // second empty slot covers the last 5. The subtraction may go below zero, which simply means
    // spare room.
    for (const ItemGridData& slot : knapsackData.propDataList) {
        if (slot.propID == propID) {
            if (maxCount >= remaining + slot.count) return true;
            remaining -= maxCount - slot.count;
        } else if (slot.propID == PropID::Null && remaining > 0) {
            remaining -= maxCount;
        }
    }
    return remaining <= 0;
}

void KnapsackManager::AddPropInEail(PropID propID, int count) {
    if (!Knapsack_Mail) {
        engine::Log::Error("没有邮箱，邮件未送达");
        return;
    }
    const auto prop = GetPropData(propID);
    auto& slots = Knapsack_Mail->propDataList;
    // Mail is not stacked or tested for room: each delivery gets a slot of its own at the end.
    // Growing the list can invalidate pointers to earlier mail slots.
    const int position = static_cast<int>(slots.size());
    slots.emplace_back(propID, count, position, prop ? prop->Hp() : 0, position);
}

bool KnapsackManager::GrantRewardInKnapsackSingle(PropID propID, int count) {
    if (!Knapsack_Pocket) return false;
    return AddProp(*Knapsack_Pocket, propID, count, PropGetType::Award).slot != nullptr;
}

std::shared_ptr<KnapsackData> KnapsackManager::CreateZooAssetsKnapsack(const std::string& name,
                                                                       const std::vector<PropID>& propArr,
                                                                       const std::vector<int>& countArr) {
    auto loot = CreateKnapsack(KnapsackType::ZooBackpack, name, nullptr);
    // The two lists are read in pairs, so surplus entries in the longer one are ignored.
    for (std::size_t i = 0; i < std::min(propArr.size(), countArr.size()); ++i) {
        if (countArr[i] < 1) continue;
        // The random cut can use up a small amount entirely, in which case the loot goes without
        // that item.
        const int amount = countArr[i] - engine::Random::Range(0, 2);
        if (amount > 0) AddProp(*loot, propArr[i], amount, PropGetType::Gether);
    }
    return loot;
}

bool KnapsackManager::ExpansionKnapsackRow(KnapsackData& knapsackData) {
    if (knapsackData.row >= knapsackData.maxRow) {
        engine::Log::Info("背包行数已达到最大");
        return false;
    }
    // Row and slots grow together: at 5 per row, 20 slots become 25. Slot pointers taken earlier
    // may be invalid afterwards.
    ++knapsackData.row;
    AppendEmptySlots(knapsackData, knapsackData.lineNum);
    SaveProgress();
    return true;
}

bool KnapsackManager::DeductKnapsackProp(const std::vector<PropID>& propArr,
                                         const std::vector<int>& countArr) {
    // The whole price is checked before any slot is touched, so the deduction cannot stop halfway.
    // The check also refuses lists of unequal length, which makes the index into countArr valid
    // below.
    if (!Knapsack_Pocket || !IsOwnerPropArr(*Knapsack_Pocket, propArr, countArr)) {
        engine::Log::Info("不够扣除");
        return false;
    }
    for (std::size_t i = 0; i < propArr.size(); ++i) {
        int need = countArr[i];
        for (ItemGridData& slot : Knapsack_Pocket->propDataList) {
            if (need <= 0) break;
            if (slot.propID != propArr[i]) continue;
            // Remembered because DestroyProp sets the count to zero. For a need of 12, a stack of
            // 5 is emptied, and the remaining 7 come from a stack of 20, leaving 13.
            const int held = slot.count;
            if (held > need) {
                slot.count -= need;
            } else {
                DestroyProp(slot);
            }
            need -= held;
        }
    }
    SaveProgress();
    return true;
}

bool KnapsackManager::ReductionSingleProp(KnapsackData& knapsackData, const ItemGridData& itemGridData,
                                          int count) {
    ItemGridData* slot = SlotAt(knapsackData, itemGridData.rawIndex);
    if (!slot) return false;
    // The entry may be older than the container's present state, so its item must still match the
    // slot before anything is taken.
    if (slot->propID != itemGridData.propID) {
        engine::Log::Error("格子里的物品已变化，未扣除");
        return false;
    }
    slot->count -= count;
    // Taking the whole stack or more than it holds leaves an empty slot, never a zero or negative
    // stack.
    if (slot->count < 1) DestroyProp(*slot);
    SaveProgress();
    return true;
}

void KnapsackManager::DestroyProp(ItemGridData& pd) {
    // A Null item with count 0 is what GetKnapsackBlankIndex accepts as free. The slot stays in
    // the list, so the others keep their indexes.
    pd.propID = PropID::Null;
    pd.count = 0;
}

void KnapsackManager::DestroyKnapsackData(KnapsackData& knapsackData) {
    auto& slots = knapsackData.propDataList;
    // Each slot is rebuilt in place: the container keeps its size, while leftover hp and the way
    // of obtaining are reset too.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = EmptySlot(static_cast<int>(i));
}

KnapsackManager::SplitResult KnapsackManager::SeparateProp(KnapsackData& knapsackData,
                                                           const ItemGridData& entry, int count) {
    auto& slots = knapsackData.propDataList;
    if (entry.rawIndex < 0 || static_cast<std::size_t>(entry.rawIndex) >= slots.size()) return {};
    const ItemGridData* source = &slots[static_cast<std::size_t>(entry.rawIndex)];
    // At least one item has to stay behind, so a stack of 10 can give up 1 to 9.
    if (source->propID != entry.propID || count < 1 || count >= source->count) return {};
    const int blank = GetKnapsackBlankIndex(knapsackData);
    // The true tells the caller that the split failed for want of an empty slot.
    if (blank < 0) return {nullptr, true};
    ItemGridData& split = slots[static_cast<std::size_t>(blank)];
    split = ItemGridData(source->propID, count, blank, source->hp, blank);
    // Saves both slots.
    ReductionSingleProp(knapsackData, entry, count);
    return {&split, false};
}

KnapsackManager::Exchange KnapsackManager::ExchangePropData(KnapsackData& kpA, int indexA, KnapsackData& kpB,
                                                            int indexB) {
    ItemGridData* a = SlotAt(kpA, indexA);
    ItemGridData* b = SlotAt(kpB, indexB);
    // A slot exchanged with itself would pass as a merge with its own stack and then be emptied,
    // so it is turned away.
    if (!a || !b || a == b) return Exchange::None;
    const auto prop = a->propID != PropID::Null && a->propID == b->propID ? GetPropData(a->propID) : nullptr;
    Exchange done = Exchange::Swapped;
    // Stacks merge only when the full sum fits: with a limit of 20, 12 and 8 become one stack,
    // while 12 and 9 trade places. The sum is widened so that it cannot overflow.
    if (prop && static_cast<long long>(a->count) + b->count <= prop->MaxCount()) {
        b->count += a->count;
        DestroyProp(*a);
        done = Exchange::Merged;
    } else {
        // Only the contents trade places; the index fields describe the slot and stay with it.
        std::swap(a->propID, b->propID);
        std::swap(a->count, b->count);
        std::swap(a->hp, b->hp);
    }
    SaveProgress();
    return done;
}

std::vector<KnapsackManager::AddResult> KnapsackManager::PutinKnapsackAllProp(KnapsackData& takeOutKd,
                                                                              KnapsackData& putinKd) {
    std::vector<AddResult> moved;
    if (&takeOutKd == &putinKd) return moved;
    auto& slots = takeOutKd.propDataList;
    // Walks from the last slot to the first. Testing before the decrement ends the loop after
    // index 0, where an unsigned counter would otherwise wrap.
    for (std::size_t i = slots.size(); i-- > 0;) {
        ItemGridData& slot = slots[i];
        if (slot.propID == PropID::Null || slot.count <= 0) continue;
        // A stack that does not fit whole stays where it is, and the stacks after it are still
        // tried.
        if (!IsImpletion(putinKd, slot.propID, slot.count)) continue;
        // Emptied first so that the save made by the add holds both sides of the move.
        const ItemGridData stack = slot;
        DestroyProp(slot);
        // The way of obtaining travels with the stack, so gathered loot is counted on reaching the
        // pocket. Pocket slots hold Null, so a stack put into a box and taken back is not counted
        // again.
        moved.push_back(AddProp(putinKd, stack.propID, stack.count, stack.propGetType, stack.hp));
    }
    return moved;
}

bool KnapsackManager::IsItemGridDataExchange(const GridView* rawItemGrid, const GridView* currentItemGrid) {
    if (!rawItemGrid || !currentItemGrid) return false;
    const auto& raw = *rawItemGrid;
    const auto& current = *currentItemGrid;
    if ((!raw.descriptor && !current.descriptor) || !current.prop) return true;
    // When the item coming back shares the category of the restricted source slot, it must suit
    // that slot exactly. Otherwise the target slot must be a restricted one that takes the source
    // item, so a worn cap cannot trade places with a material in a plain slot.
    if (raw.descriptor && raw.descriptor->propType == current.prop->PropType())
        return Accepts(*raw.descriptor, current.prop);
    return current.descriptor && Accepts(*current.descriptor, raw.prop);
}

int KnapsackManager::GetContainEquipmentTypeIndex(const std::vector<GridView>& equipmentList,
                                                  const GridView& currentItemGrid) {
    for (std::size_t i = 0; i < equipmentList.size(); ++i) {
        const auto& descriptor = equipmentList[i].descriptor;
        // The first suitable slot wins, even if it is occupied.
        if (descriptor && Accepts(*descriptor, currentItemGrid.prop)) return static_cast<int>(i);
    }
    return -1;
}

int KnapsackManager::GetPropCount(const KnapsackData& knapsackData, PropID propID) {
    // Added up in 64 bits and clamped at the end, so huge stacks cannot wrap round to a negative
    // count.
    long long sum = 0;
    for (const ItemGridData& slot : knapsackData.propDataList)
        if (slot.propID == propID) sum += slot.count;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

bool KnapsackManager::IsOwnerPropArr(const KnapsackData& knapsackData, const std::vector<PropID>& propArr,
                                     const std::vector<int>& countArr) {
    if (propArr.size() != countArr.size()) {
        engine::Log::Error("材料与数量的个数不一致");
        return false;
    }
    // An item listed twice needs both counts.
    for (std::size_t i = 0; i < propArr.size(); ++i) {
        long long need = 0;
        // An item listed with 3 and again with 4 is checked against 7 on both passes.
        for (std::size_t j = 0; j < propArr.size(); ++j)
            if (propArr[j] == propArr[i]) need += countArr[j];
        if (GetPropCount(knapsackData, propArr[i]) < need) return false;
    }
    return true;
}

ItemGridData* KnapsackManager::IsContainProp(KnapsackData& knapsackData, PropID propID) {
    return GetPropArrFirstProp(knapsackData, {propID});
}

ItemGridData* KnapsackManager::GetPropArrFirstProp(KnapsackData& knapsackData,
                                                   const std::vector<PropID>& propArr) {
    // The order of the slots decides, not the order of propArr. The pointer returned leads into
    // the container, so changes made through it are real.
    for (ItemGridData& slot : knapsackData.propDataList)
        if (std::find(propArr.begin(), propArr.end(), slot.propID) != propArr.end()) return &slot;
    return nullptr;
}

int KnapsackManager::GetKnapsackBlankIndex(const KnapsackData& knapsackData) {
    const auto& slots = knapsackData.propDataList;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].propID == PropID::Null && slots[i].count == 0) return static_cast<int>(i);
    return -1;
}

const JsonDataModule::MakeData* KnapsackManager::GetMakeData(PropID propID) {
    return PropData::GetMakeData(propID);
}

void KnapsackManager::SavePlayerPropData(PropID propID, int count, PropGetType propGetType) {
    SaveModuleData* progress = Progress();
    // The Null way of obtaining marks items that are merely moved, so they raise no counter and
    // send no event.
    if (propGetType == PropGetType::Null || !progress) return;
    auto& counters = progress->propTypeDataList;
    const auto found = std::find_if(counters.begin(), counters.end(), [&](const PropTypeData& counter) {
        // There is one counter for each pair of item and way of obtaining, so bought and gathered
        // pieces of one item are kept apart.
        return counter.propID == propID && counter.propGetTyp == propGetType;
    });
    if (found == counters.end()) {
        counters.emplace_back(propID, count, propGetType);
    } else {
        found->count = static_cast<int>(
            std::clamp<long long>(static_cast<long long>(found->count) + count, INT_MIN, INT_MAX));
    }
    // Sent after the counter is updated, so a listener that asks GetPropTypeSumCount sees the new
    // total.
    EventListener::Dispatch(PathData::Event_PropAcquired, propID);
    EventListener::Dispatch(PathData::Event_UpdateGamePanelMissionItems);
}

int KnapsackManager::GetPropTypeSumCount(PropID propID, PropGetType propGetType) {
    const SaveModuleData* progress = Progress();
    if (!progress) return 0;
    for (const PropTypeData& counter : progress->propTypeDataList)
        if (counter.propID == propID && counter.propGetTyp == propGetType) return counter.count;
    return 0;
}

namespace {

// The player containers' part of the progress record.
class ContainerRules final : public ProgressRules {
public:
    ContainerRules() { Install(*this); }

    void NewGame() override { KnapsackManager::InitKnapsackData(); }
    bool Loaded() override {
        // Repair works on the record in place and needs only the DataManager, not the cached
        // pointers, which are set just after it.
        const bool repaired =
            DataManager::instance && ContainerRepair::Repair(DataManager::instance->saveModuleData);
        KnapsackManager::GetKnapsackData();
        // The repair result is passed on only when all three containers exist. If one is missing
        // it is created, and true is returned because the record has changed.
        if (KnapsackManager::Knapsack_Pocket && KnapsackManager::Knapsack_EquipmentColumn &&
            KnapsackManager::Knapsack_Mail)
            return repaired;
        engine::Log::Warning("存档缺少玩家容器，按新游戏创建");
        KnapsackManager::InitKnapsackData();
        return true;
    }
};

// At namespace scope the constructor runs during static initialization, so the rules install
// themselves without a call from elsewhere.
ContainerRules containerRules;

} // namespace

} // namespace KnapsackModule
