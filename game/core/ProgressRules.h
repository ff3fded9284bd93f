#pragma once

#include <vector>

// A rule set that keeps its own part of the progress record (the item containers, the missions). It
// installs itself when the program holds it; DataManager runs every installed one when a game starts
// or a saved one is loaded.
class ProgressRules {
public:
    virtual ~ProgressRules() = default;
    // Lays out its part of a new game.
    virtual void NewGame() = 0;
    // Binds to its part of a loaded record and mends what is missing or outgrown; true when the
    // record changed.
    virtual bool Loaded() = 0;

    static void Install(ProgressRules& rules);
    static const std::vector<ProgressRules*>& Installed();
};
