#include "tests/app/soak/SoakPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Buttons that end the session are left alone, so the soak plays on.
constexpr std::array<std::string_view, 1> kLeftAlone = {"quitGameBt"};
constexpr std::array<const char*, 9> kKeys = {"W", "A", "S", "D", "E", "Space", "Escape", "Tab", "1"};
constexpr std::array<const char*, 5> kWorldObjects = {"D_Pine_Tree", "D_Rock_S", "D_Bush", "Z_Velociraptor",
                                                      "B_Knapsack"};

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
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    Kind kind = roll < 50   ? Kind::Tap
                : roll < 65 ? Kind::Drag
                : roll < 80 ? Kind::Stick
                : roll < 92 ? Kind::Key
                            : Kind::Goto;
    bool done = true;
    switch (kind) {
    case Kind::Tap:
        done = TapButton();
        break;
    case Kind::Drag:
        done = DragSlot();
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
    last = "tap " + path;
    return harness.Tap(path);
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
        return !filled || std::atoi(object.name.c_str() + 4) < 12;
    });
    if (slots.empty()) return false;
    const std::string path =
        PathOf(slots[std::uniform_int_distribution<std::size_t>(0, slots.size() - 1)(random)]);
    const float dx = Uniform(-900, 900), dy = Uniform(-400, 400);
    last = "drag " + path + " " + std::to_string(dx) + " " + std::to_string(dy);
    return harness.Drag(path, dx, dy, Uniform(0.1f, 0.6f));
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
