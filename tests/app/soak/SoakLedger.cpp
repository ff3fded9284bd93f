/*
 * Turns a save record into one total per item and judges whether the difference between two totals
 * fits the action played between them. Count() and Gathered() build the totals, Change() subtracts
 * them, and Unexplained() takes out gathered items and gold gains before handing the rest to the
 * rule that matches the action's text. BrokenLimit() looks at a single record instead of a pair.
 * The class keeps nothing between calls, so the caller must take the earlier totals before the
 * action runs.
 */
#include "tests/app/soak/SoakLedger.h"

#include "game/core/PropData.h"
#include "game/items/KnapsackManager.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string_view>

namespace {

using KnapsackModule::ItemGridData;
using KnapsackModule::PropID;
using Totals = SoakLedger::Totals;

// Visits every slot; isMail tells the mailbox's entries, which hold a whole reward line each.
void EachSlot(const SaveModuleData& progress,
              const std::function<void(const ItemGridData&, bool isMail)>& visit) {
    for (const auto& knapsack : progress.saveKnapsackDataList)
        if (knapsack)
            for (const auto& slot : knapsack->propDataList)
                visit(slot, knapsack->knapsackType == KnapsackModule::KnapsackType::Mail);
    // A building's container is visited as not mail, so BrokenLimit() holds its stacks to the
    // item's maximum.
    for (const auto& building : progress.buildData)
        if (building && building->knapsackData)
            for (const auto& slot : building->knapsackData->propDataList)
                visit(slot, false);
}

std::string Describe(const Totals& change) {
    std::ostringstream text;
    // A loss brings its own minus sign, so just gains need a plus: 3 more of item 5005 reads "5005
    // +3; ".
    for (const auto& [id, count] : change)
        text << static_cast<int>(id) << (count > 0 ? " +" : " ") << count << "; ";
    return text.str();
}

// Crafting takes exactly one recipe's ingredients and yields exactly its product, or does nothing.
bool IsOneRecipe(const Totals& change) {
    if (change.empty()) return true;
    for (const auto& recipe : PropData::MakeData()) {
        // Builds the change this recipe would cause. Two of A and three of B for one C become {A:
        // -2, B: -3, C: +1}, and an ingredient listed twice adds up.
        Totals made{{recipe.makePropID, 1}};
        for (std::size_t i = 0; i < recipe.propArr.size() && i < recipe.countArr.size(); ++i)
            made[recipe.propArr[i]] -= recipe.countArr[i];
        // Change() leaves out zero counts, so they must go here too or the maps would never be
        // equal.
        std::erase_if(made, [](const auto& entry) { return entry.second == 0; });
        // Map equality needs the same items with the same counts, so crafting twice in one action
        // is not accepted.
        if (made == change) return true;
    }
    return false;
}

// A purchase pays one offer's price and yields exactly its goods, or does nothing.
bool IsOnePurchase(const Totals& change) {
    if (change.empty()) return true;
    for (const auto& offer : PropData::ShopData())
        if (change == Totals{{offer.propID, offer.count}, {PropID::C_Gold, -offer.price}}) return true;
    return false;
}

// Using an item eats or drinks one of it, or puts it on (nothing changes).
bool IsOneUsed(const Totals& change) {
    return change.empty() || (change.size() == 1 && change.begin()->second == -1);
}

// Storing in or taking from a storage box moves items; a creature's loot (outside the record) only comes.
bool IsStoredOrLooted(const Totals& change) {
    // An empty change passes as well. Moving items between the pocket and a storage box leaves it
    // empty, because Count() includes both.
    return std::all_of(change.begin(), change.end(), [](const auto& entry) { return entry.second > 0; });
}

// Confirming a deletion takes away one stack of one item, or nothing.
bool IsOneDeleted(const Totals& change) {
    // Totals do not tell how large the deleted stack was, so a loss of any size passes as long as
    // it touches a single item.
    return change.empty() || (change.size() == 1 && change.begin()->second < 0);
}

} // namespace

Totals SoakLedger::Change(const Totals& before, const Totals& after) {
    Totals change = after;
    // An item missing from after is created at 0 by the index operator and ends up negative: 3
    // before and none after gives -3.
    for (const auto& [id, count] : before)
        change[id] -= count;
    std::erase_if(change, [](const auto& entry) { return entry.second == 0; });
    return change;
}

Totals SoakLedger::Gathered(const SaveModuleData& progress) {
    Totals gathered;
    // These are running sums over the whole record. Take Change() of two of them before passing
    // the result to Unexplained().
    for (const auto& acquired : progress.propTypeDataList)
        if (acquired.propGetTyp == KnapsackModule::PropGetType::Gether ||
            acquired.propGetTyp == KnapsackModule::PropGetType::Hunting)
            gathered[acquired.propID] += acquired.count;
    return gathered;
}

Totals SoakLedger::Count(const SaveModuleData& progress) {
    Totals totals;
    EachSlot(progress, [&totals](const ItemGridData& slot, bool) {
        if (slot.propID != PropID::Null) totals[slot.propID] += slot.count;
    });
    for (const auto& building : progress.buildData) {
        if (!building) continue;
        // A placed building counts as one of its item, so putting one down from the pocket leaves
        // the totals as they were, which the put_bt rule relies on.
        ++totals[building->propID];
        // An occupied position counts as one product, so starting work with forge_bt can be judged
        // by the same recipe rule as make_bt.
        for (const auto& position : building->AutoYieldDataArr)
            if (position.propID != PropID::Null) ++totals[position.propID];
    }
    // Adds the gold entry even when it is 0, so the totals are never empty.
    totals[PropID::C_Gold] += progress.gold;
    return totals;
}

std::string SoakLedger::Unexplained(const std::string& action, const std::string& previous,
                                    const Totals& before, const Totals& after, const Totals& gathered) {
    Totals change = Change(before, after);
    // Gathering that the totals do not show turns into a loss: 2 gathered with an unchanged count
    // leaves -2. The loop walks gathered, so erasing from change does not disturb it.
    for (const auto& [id, count] : gathered)
        if ((change[id] -= count) == 0) change.erase(id);
    // Gold won through a rewarded video arrives when the video ends, after the tap that asked for it.
    if (const auto gold = change.find(PropID::C_Gold); gold != change.end() && gold->second > 0)
        change.erase(gold);
    // Takes the last part of the path, "put_bt" from "tap GamePanel/put_bt". Without a separator,
    // npos + 1 wraps to 0 and the whole action is the name.
    const std::string_view name = std::string_view(action).substr(action.find_last_of("/ ") + 1);
    const bool tap = action.starts_with("tap ");
    // Stays true for an action that no branch below matches. "covered tap" and "covered drag" do
    // not start with "tap " or "drag ", so they are among these.
    bool explained = true;
    if (action.starts_with("drag ") || (tap && (name == "separate_bt" || name == "put_bt")) ||
        (tap && name == "get_bt" && action.find("MailPanel/") != std::string::npos))
        explained = change.empty();
    else if (tap && (name == "make_bt" || name == "forge_bt") &&
             action.find("GamePanel/") == std::string::npos)
        explained = IsOneRecipe(change);
    else if (tap && action.find("ShopPanel/") != std::string::npos && !name.empty() &&
             name.find_first_not_of("0123456789") == std::string_view::npos)
        explained = IsOnePurchase(change);
    else if (tap && action.find("PickupAssetsPanel/") != std::string::npos &&
             (name == "cancelButton" || name == "getButton"))
        explained = IsStoredOrLooted(change);
    else if (tap && name == "use_bt")
        explained = IsOneUsed(change);
    else if (tap && name == "okButton" && previous.ends_with("/delete_bt"))
        explained = IsOneDeleted(change);
    return explained ? std::string() : "unexplained change " + Describe(change);
}

std::string SoakLedger::BrokenLimit(const SaveModuleData& progress) {
    std::ostringstream broken;
    if (progress.gold < 0) broken << "gold " << progress.gold << "; ";
    const auto check = [&broken](const ItemGridData& slot, bool isMail) {
        if (slot.propID == PropID::Null) return;
        const auto prop = KnapsackModule::KnapsackManager::GetPropData(slot.propID);
        if (!prop) return;
        // A maximum of 0 or less means no stack limit is checked; the durability check below
        // treats Hp() the same way.
        if (!isMail && prop->MaxCount() > 0 && slot.count > prop->MaxCount())
            broken << "item " << static_cast<int>(slot.propID) << " x " << slot.count << " above "
                   << prop->MaxCount() << "; ";
        if (prop->Hp() > 0 && slot.hp > prop->Hp())
            broken << "item " << static_cast<int>(slot.propID) << " durability " << slot.hp << " above "
                   << prop->Hp() << "; ";
    };
    EachSlot(progress, check);
    // The weapon in hand is held outside the slot lists, so EachSlot() does not reach it.
    if (progress.saveWeapon) check(*progress.saveWeapon, false);
    return broken.str();
}
