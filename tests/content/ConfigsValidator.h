#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Checks the configuration file against the rules the game relies on. Every breach is collected as one line
// naming the table, the row and the field, so a broken file is reported in full at once.
class ConfigsValidator {
public:
    explicit ConfigsValidator(const nlohmann::json& configs);

    // Runs every rule and returns the breaches found (empty when the file is sound).
    std::vector<std::string> Validate();

private:
    using Row = nlohmann::json;
    using RowVisitor = std::function<void(int index, const Row& row)>;

    void Breach(const std::string& table, int row, const std::string& field, const std::string& what);
    void CheckSchema();
    void IndexItems();

    // Visits the rows of a table that passed the schema check.
    void ForEachRow(const std::string& table, const RowVisitor& visit) const;
    const nlohmann::json* Table(const std::string& table) const;
    int RowCount(const std::string& table) const;
    int Slots(int knapsackType) const;

    bool IsItem(int id) const { return items.contains(id); }
    int StackLimit(int id) const;
    const Row* FirstRecipe(int product) const;
    const Row* Creature(int id) const;
    bool IsDropped(int id) const;

    void CheckIdCoverage();
    void CheckItemTexts();
    void CheckReferences();
    void CheckParallelArrays();
    void CheckRowIds();
    void CheckContainers();
    void CheckWeapons();
    void CheckEquipment();
    void CheckConsumables();
    void CheckRecipes();
    void CheckWorldObjects();
    void CheckCreatures();
    void CheckMissionTargets(const std::string& table);
    void CheckMissionChain();
    void CheckRewards();
    void CheckDrawTables();
    void CheckUpgrades();

    const nlohmann::json& configs;
    std::vector<std::string> breaches;
    std::set<std::pair<std::string, int>> malformedRows;
    std::map<int, const Row*> items;
};
