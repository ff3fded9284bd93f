#include "tests/app/soak/SoakPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITestDriver.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Buttons that end the session are left alone, so the soak plays on.
constexpr std::array<std::string_view, 1> kLeftAlone = {"quitGameBt"};
constexpr std::array<const char*, 9> kKeys = {"W", "A", "S", "D", "E", "Space", "Escape", "Tab", "1"};
constexpr std::array<const char*, 7> kWorldObjects = {
    "D_Pine_Tree", "D_Rock_S", "D_Bush", "Z_Velociraptor", "B_Knapsack", "B_WorkBench", "B_Storage"};
// The buttons that act on the selected item: craft, start at the workbench, use (eat, drink, put on,
// place), split, delete, take a mail, store in and take from a storage box.
constexpr std::array<std::string_view, 8> kItemActions = {
    "make_bt", "forge_bt", "use_bt", "separate_bt", "delete_bt", "get_bt", "cancelButton", "getButton"};
// The starting game's pocket fills this many first slots.
constexpr int kFilledSlots = 14;
// The inventory tabs where items are crafted, taken, bought and used.
constexpr std::array<const char*, 4> kTabs = {"KnapsackPanel", "MakePanel", "MailPanel", "ShopPanel"};

// "Root/Child/Object": the names from the root down, as the harness finds objects.
std::string PathOf(const engine::GameObject* object) {
    std::string path = object->name;
    for (const engine::Transform* up = object->GetTransform()->Parent(); up; up = up->Parent())
        path = up->GetGameObject()->name + "/" + path;
    return path;
}

template <class Pick> std::vector<engine::GameObject*> Live(Pick&& pick) {
    std::vector<engine::GameObject*> found;
    for (engine::GameObject* object : engine::GameObject::AllActive())
        if (object->ActiveInHierarchy() && pick(*object)) found.push_back(object);
    return found;
}

} // namespace

SoakPlayer::SoakPlayer(castaway::GameHarness& harness, std::uint32_t seed) : harness(harness), random(seed) {}

float SoakPlayer::Uniform(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(random);
}

SoakPlayer::Kind SoakPlayer::Act() {
    if (!plan.empty()) {
        const Step step = plan.front();
        plan.pop_front();
        if (!Continue(step)) HoldStick();
        harness.Wait(Uniform(0.1f, 1.5f));
        return Kind::Screen;
    }
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    Kind kind = roll < 45   ? Kind::Tap
                : roll < 57 ? Kind::Drag
                : roll < 72 ? Kind::Screen
                : roll < 82 ? Kind::Stick
                : roll < 91 ? Kind::Key
                            : Kind::Goto;
    bool done = true;
    switch (kind) {
    case Kind::Tap:
        done = TapButton();
        break;
    case Kind::Drag:
        done = DragSlot();
        break;
    case Kind::Screen:
        done = OpenScreen();
        break;
    case Kind::Stick:
        HoldStick();
        break;
    case Kind::Key:
        PressKey();
        break;
    case Kind::Goto:
        done = GotoObject();
        break;
    }
    if (!done) {
        kind = Kind::Stick;
        HoldStick();
    }
    harness.Wait(Uniform(0.1f, 1.5f));
    return kind;
}

bool SoakPlayer::TapButton() {
    const auto buttons = Live([](const engine::GameObject& object) {
        const auto* button = object.GetComponent<engine::Button>();
        if (!button || !button->IsInteractable()) return false;
        for (std::string_view name : kLeftAlone)
            if (object.name == name) return false;
        return true;
    });
    if (buttons.empty()) return false;
    const std::string path =
        PathOf(buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random)]);
    return TapPath(path);
}

bool SoakPlayer::DragSlot() {
    // Drags need a grid on screen: most of the time the player opens the inventory first.
    if (!harness.Find("panels/KnapsackPanel/pocketList") && Uniform(0, 1) < 0.8f) {
        if (!harness.Find("CoreSystemPanel")) harness.Tap("GamePanel/knapsack_bt");
        harness.Wait(0.3f);
        harness.Tap("CoreSystemPanel/selection_game/toggles/KnapsackPanel");
        harness.Wait(0.3f);
    }
    // The starting game fills the first slots: most drags pick up one of those.
    const bool filled = Uniform(0, 1) < 0.7f;
    const auto slots = Live([filled](const engine::GameObject& object) {
        if (!object.name.starts_with("item")) return false;
        return !filled || std::atoi(object.name.c_str() + 4) < kFilledSlots;
    });
    if (slots.empty()) return false;
    const std::string path =
        PathOf(slots[std::uniform_int_distribution<std::size_t>(0, slots.size() - 1)(random)]);
    const float dx = Uniform(-900, 900), dy = Uniform(-400, 400);
    last = (Covered(path) ? "covered drag " : "drag ") + path + " " + std::to_string(dx) + " " +
           std::to_string(dy);
    return harness.Drag(path, dx, dy, Uniform(0.1f, 0.6f));
}

bool SoakPlayer::OpenScreen() {
    // A screen covering the inventory is closed first.
    const auto closers = Live([](const engine::GameObject& object) {
        const auto* button = object.GetComponent<engine::Button>();
        return button && button->IsInteractable() &&
               (object.name == "close_bt" || object.name == "back_bt") &&
               PathOf(&object) != "Canvas/CoreSystemPanel/close_bt";
    });
    if (!closers.empty()) {
        return TapPath(PathOf(closers.front()));
    }
    const bool open = harness.Find("CoreSystemPanel");
    if (!open) plan.push_back(Step::Tab);
    plan.push_back(Step::Select);
    if (Uniform(0, 1) < 0.8f) plan.push_back(Step::ItemAction);
    if (Uniform(0, 1) < 0.3f) {
        // A workbench to craft at or a storage box to store in and take from.
        if (!harness.Goto(Uniform(0, 1) < 0.5f ? "B_WorkBench" : "B_Storage")) return false;
        if (!open) plan.pop_front();
        return TapPath("GamePanel/interactive_bt");
    }
    if (open) return TapTab();
    return TapPath("GamePanel/knapsack_bt");
}

bool SoakPlayer::TapTab() {
    return TapPath(std::string("CoreSystemPanel/selection_game/toggles/") +
                   kTabs[std::uniform_int_distribution<std::size_t>(0, kTabs.size() - 1)(random)]);
}

bool SoakPlayer::Continue(Step step) {
    switch (step) {
    case Step::Tab:
        return TapTab();
    case Step::Select:
        return TapSlot();
    case Step::ItemAction:
        return TapItemAction();
    case Step::Place:
        return PlaceBuilding();
    }
    return false;
}

// Selects one of the item slots on screen, so that the buttons acting on the selection act.
bool SoakPlayer::TapSlot() {
    const auto slots = Live([](const engine::GameObject& object) {
        return object.name.starts_with("item") && object.name.size() > 4 && std::isdigit(object.name[4]);
    });
    if (slots.empty()) return false;
    // In the pocket mostly one of the first slots, where the items are.
    const bool pocket = PathOf(slots.front()).find("pocketList") != std::string::npos;
    const std::size_t first = std::min<std::size_t>(
        slots.size(), pocket && Uniform(0, 1) < 0.7f ? std::size_t{kFilledSlots} : slots.size());
    last = "select " + PathOf(slots[std::uniform_int_distribution<std::size_t>(0, first - 1)(random)]);
    return harness.Tap(last.substr(7));
}

// Taps one of the buttons acting on the selection, greyed or not.
bool SoakPlayer::TapItemAction() {
    const auto actions = Live([](const engine::GameObject& object) {
        if (!object.GetComponent<engine::Button>() || PathOf(&object).find("GamePanel/") != std::string::npos)
            return false;
        for (std::string_view name : kItemActions)
            if (object.name == name) return true;
        return false;
    });
    if (actions.empty()) return false;
    const std::string path =
        PathOf(actions[std::uniform_int_distribution<std::size_t>(0, actions.size() - 1)(random)]);
    // Using a building picks it up for placing.
    if (path.ends_with("/use_bt")) plan.push_back(Step::Place);
    return TapPath(path);
}

// Moves a building being placed a little and puts it down.
bool SoakPlayer::PlaceBuilding() {
    if (!harness.Find("GamePanel/put_bt")) return false;
    harness.Drag("GamePanel", Uniform(-300, 300), Uniform(-500, 0), 0.5f);
    return TapPath("GamePanel/put_bt");
}

// Whether another screen is in front of the object, so that a tap or drag on it lands there.
bool SoakPlayer::Covered(const std::string& path) const {
    const engine::GameObject* object = harness.Find(path);
    return object && !engine::UITestDriver::IsHitAt(object, engine::UITestDriver::CenterOf(object));
}

bool SoakPlayer::TapPath(const std::string& path) {
    last = (Covered(path) ? "covered tap " : "tap ") + path;
    return harness.Tap(path);
}

void SoakPlayer::HoldStick() {
    const float x = Uniform(-1, 1), y = Uniform(-1, 1);
    last = "stick " + std::to_string(x) + " " + std::to_string(y);
    harness.Stick(x, y);
    harness.Wait(Uniform(0.2f, 2.0f));
    harness.Stick(0, 0);
}

void SoakPlayer::PressKey() {
    const char* name = kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(random)];
    last = std::string("key ") + name;
    harness.Key(*castaway::GameHarness::KeyNamed(name));
}

bool SoakPlayer::GotoObject() {
    const char* name =
        kWorldObjects[std::uniform_int_distribution<std::size_t>(0, kWorldObjects.size() - 1)(random)];
    last = std::string("goto ") + name;
    return harness.Goto(name);
}
