#pragma once

#include "game/core/JsonDataModule/MakeData.h"
#include "game/core/records/EquipmentGridData.h"
#include "game/core/records/ItemGridData.h"
#include "game/core/records/KnapsackData.h"
#include "game/core/records/PropTable.h"
#include "game/items/Prop.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KnapsackModule {

using KnapsackList = std::vector<std::shared_ptr<KnapsackData>>;

// Owns every rule about item containers: creation and layout, stacking items in, taking them out,
// moving, merging and swapping stacks, which drops are allowed, and counting acquisitions for the
// missions. Operations that change a container of the progress record ask for a save before
// returning, except where noted. It shows nothing: the callers that face the player tell them what
// happened, and the missions hear of acquisitions through the event bus.
class KnapsackManager {
public:
    // What an add did. An add is all or nothing: every item went in, or none did and all are left over.
    struct AddResult {
        PropID propID = PropID::Null;
        int added = 0;
        int leftOver = 0;
        // The last slot that received items; none when nothing went in and for gold (the balance).
        ItemGridData* slot = nullptr;
    };
    // What a merge-or-swap did.
    enum class Exchange { None, Merged, Swapped };
    // What a split did: the new slot holding the part taken off, or none; isFull when the container
    // had no empty slot for it.
    struct SplitResult {
        ItemGridData* slot = nullptr;
        bool isFull = false;
    };

    // The three player containers, bound to the progress record of DataManager::instance.
    static inline std::shared_ptr<KnapsackData> Knapsack_Pocket;
    static inline std::shared_ptr<KnapsackData> Knapsack_EquipmentColumn;
    static inline std::shared_ptr<KnapsackData> Knapsack_Mail;

    // What a slot view shows: the definition of its item (null for an empty slot) and, on the
    // equipment column, the descriptor of what it accepts (none accepts anything).
    struct GridView {
        const Prop* prop = nullptr;
        std::optional<EquipmentGridData> descriptor;
    };

    // A new definition of the id's kind built from its first table row, or null for Null, world
    // objects, other ids and ids without a row.
    static std::unique_ptr<Prop> GetPropData(KnapsackModule::PropID id);

    // Creates whichever of the three player containers (pocket, equipment column, mailbox) the
    // progress record lacks, in that order (for a new game ids 1, 2, 3), and binds them.
    static void InitKnapsackData();
    // Binds the three player containers to the first ones of the progress record named "背包",
    // "装备栏" and "邮箱" (null when missing).
    static void GetKnapsackData();

    // A container of the kind, laid out from the kind's row of the layout table, with empty slots.
    // With a list it gets the next unique id and is appended to it; without one its id is 0. An
    // empty name becomes the id. Saves.
    static std::shared_ptr<KnapsackData>
    CreateKnapsack(KnapsackType knapsackType, const std::string& name, KnapsackList* knapsackDataList,
                   std::optional<KnapsackSaveContainer3D> container3D = {});
    static std::shared_ptr<KnapsackData> FindKnapsackByName(const KnapsackList& list,
                                                            const std::string& knapsackName);
    // Advances the saved counter past every id already in the list and returns it.
    static int GetKnapsackSoleID(const KnapsackList& list);

    // Adds all count items or nothing (left over when they do not fit); gold goes to the balance
    // instead. Items entering the pocket are counted as acquired the given way and their slots forget
    // the way; other containers keep it on the slots until the stack is moved into the pocket.
    // A stack moved in from elsewhere passes its durability `hp`: a slot it fills anew keeps it.
    static AddResult AddProp(KnapsackData& knapsackdata, PropID propID, int count, PropGetType propGetType,
                             std::optional<int> hp = {});
    // Adds every line, in order, or none of them when the container cannot take them all together;
    // empty when nothing was added.
    static std::vector<AddResult> AddPropArr(KnapsackData& knapsackdata, const std::vector<PropTable>& lines,
                                             PropGetType propGetType);
    // The player's message for items that went in: the item's name, "x" and the count.
    static std::string AddedText(const AddResult& result);
    // Whether count items fit: gold always does, and otherwise the free room of the item's stacks
    // plus a full stack per empty slot must hold them.
    static bool IsImpletion(const KnapsackData& knapsackData, PropID propID, int count);
    // Appends one mail slot to the mailbox; the caller saves.
    static void AddPropInEail(PropID propID, int count);
    // Adds a reward to the pocket; true when a slot received it (gold is credited but gives false).
    // The caller tells the player.
    static bool GrantRewardInKnapsackSingle(PropID propID, int count);
    // The loot of a killed creature: per entry countArr[i] - 1 or countArr[i] of propArr[i], with
    // equal chance, kept when above 0.
    static std::shared_ptr<KnapsackData> CreateZooAssetsKnapsack(const std::string& name,
                                                                 const std::vector<PropID>& propArr,
                                                                 const std::vector<int>& countArr);
    // Adds one row of empty slots; false ("背包行数已达到最大") at the maximum.
    static bool ExpansionKnapsackRow(KnapsackData& knapsackData);

    // Takes the ingredients from the pocket, all of them or ("不够扣除") none; false for none.
    static bool DeductKnapsackProp(const std::vector<PropID>& propArr, const std::vector<int>& countArr);
    // Takes count from the container's slot at itemGridData.rawIndex, emptying it below 1; false
    // when that slot no longer holds the item.
    static bool ReductionSingleProp(KnapsackData& knapsackData, const ItemGridData& itemGridData, int count);
    // Empties the slot; does not save.
    static void DestroyProp(ItemGridData& pd);
    // Replaces every slot by an empty one; does not save.
    static void DestroyKnapsackData(KnapsackData& knapsackData);
    // Moves count of the stack at entry.rawIndex into the first empty slot (the rest stays), with the
    // stack's durability; count must leave at least one behind.
    static SplitResult SeparateProp(KnapsackData& knapsackData, const ItemGridData& entry, int count);

    // Merges slot A into slot B when they hold the same item and it fits into one stack;
    // otherwise swaps their contents (item, count and durability).
    static Exchange ExchangePropData(KnapsackData& kpA, int indexA, KnapsackData& kpB, int indexB);
    // Moves every stack of the source, last first, whose whole count fits into the destination;
    // returns the stacks moved.
    static std::vector<AddResult> PutinKnapsackAllProp(KnapsackData& takeOutKd, KnapsackData& putinKd);
    // Whether a drag from the raw view may drop onto the current one (both slots' items then
    // change places).
    static bool IsItemGridDataExchange(const GridView* rawItemGrid, const GridView* currentItemGrid);
    // The first equipment-column view whose descriptor accepts the view's item, or -1.
    static int GetContainEquipmentTypeIndex(const std::vector<GridView>& equipmentList,
                                            const GridView& currentItemGrid);

    static int GetPropCount(const KnapsackData& knapsackData, PropID propID);
    // Every propArr[i] is held at least countArr[i] times (arrays of equal length).
    static bool IsOwnerPropArr(const KnapsackData& knapsackData, const std::vector<PropID>& propArr,
                               const std::vector<int>& countArr);
    static ItemGridData* IsContainProp(KnapsackData& knapsackData, PropID propID);
    // The first slot, in slot order, holding any of the items.
    static ItemGridData* GetPropArrFirstProp(KnapsackData& knapsackData, const std::vector<PropID>& propArr);
    // The first slot with no item and count 0, or -1.
    static int GetKnapsackBlankIndex(const KnapsackData& knapsackData);
    static const JsonDataModule::MakeData* GetMakeData(PropID propID);

    // Records count acquisitions of the item made the given way (none for Null) and publishes
    // Event_PropAcquired (the missions check their targets) and the HUD's mission lines. Does not save.
    static void SavePlayerPropData(PropID propID, int count, PropGetType propGetType);
    static int GetPropTypeSumCount(PropID propID, PropGetType propGetType);
};

} // namespace KnapsackModule
