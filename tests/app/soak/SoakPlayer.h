#pragma once

#include "app/scenario/GameHarness.h"

#include <deque>
#include <random>
#include <string>

// A seeded random player: each action taps a live button, drags an item slot, opens an inventory tab
// or the workbench and picks an item there, holds the joystick, presses a key or walks to a world
// object, then lets a little game time pass. The same seed plays the
// same game.
class SoakPlayer {
public:
    enum class Kind { Tap, Drag, Screen, Stick, Key, Goto };

    SoakPlayer(castaway::GameHarness& harness, std::uint32_t seed);

    // One action and the wait after it; what it did is in Last().
    Kind Act();
    const std::string& Last() const { return last; }

private:
    bool TapButton();
    bool DragSlot();
    // The taps of a screen visit after opening it, one action each.
    enum class Step { Tab, Select, ItemAction, Place };

    bool OpenScreen();
    bool Continue(Step step);
    bool TapTab();
    bool TapSlot();
    bool TapItemAction();
    bool PlaceBuilding();
    bool Covered(const std::string& path) const;
    // Taps the object; Last() tells when it was covered.
    bool TapPath(const std::string& path);
    void HoldStick();
    void PressKey();
    bool GotoObject();
    float Uniform(float min, float max);

    castaway::GameHarness& harness;
    std::mt19937 random;
    std::string last;
    std::deque<Step> plan;
};
