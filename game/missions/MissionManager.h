#pragma once

#include "game/core/JsonDataModule/MissionData.h"

#include <vector>

// The mission chain and achievements: their saved states (0 open, 1 reached, 2 collected, by row
// position) and the current missions of the chain.
class MissionManager {
public:
    // Gives each state list one entry per table row and tops up the current missions; run when
    // game data is initialised.
    static void InitMissionData();
    // Appends an open state for every row a saved list lacks (a table that grew since it was
    // saved); true when a list changed.
    static bool PadMissionStates();
    // Adds chain missions in table order, up to 1 current mission during the tutorial and 3 after.
    static void AddMissionID();
    // Takes the mission off the current missions, if it is there.
    static void RemoveMissionID(int id);
    // The number of missions in the state list that are reached and not yet collected.
    static int IsContainDoneMission(const std::vector<int>& states);
    // After a counter of getPropID grew: marks the missions of the table (the achievements or the
    // chain, told apart by identity) whose progress reached their target, and saves if any was. For
    // the chain it then offers the rewards that are due.
    static void DetectionMissionDoneState(const std::vector<JsonDataModule::MissionData>& table,
                                          KnapsackModule::PropID getPropID);
    // Raises Event_MissionRewardDue for each current chain mission, in order, whose progress is at its
    // target; a collected one ends the walk.
    static void OfferReachedMissions();
    // Whether chain mission id exists and its reward has not been collected.
    static bool IsChainRewardDue(int id);
    // The reward of chain mission id was taken: collects it, moves the tutorial on (except at the
    // guide steps that wait for the reward panel), tops up the current missions, saves, refreshes the
    // mission lines and offers what is due next. A mission already collected is left alone.
    static void CollectMissionReward(int id);
    // Drops from the current missions the ids past the chain and those already collected, then tops
    // up; true when the list changed.
    static bool DropStaleMissionIDs();
    // Progress of a mission: its counter of (missionPropID, propGetType).
    static int Progress(const JsonDataModule::MissionData& mission);
    // Collects on the task board: the achievement or chain mission at index, reached and not yet
    // collected, is marked collected (a chain mission leaves the current missions, which are topped
    // up) and its payout paid multiple times, in one save. False, paying nothing, otherwise.
    static bool CollectOnBoard(bool isChain, int index, int multiple);
    // Handler of Event_PropAcquired: checks the achievements, then the mission chain.
    static void OnPropAcquired(KnapsackModule::PropID getPropID);
};
