/*
 * Keeps the one building manager that other code reaches through `instance`, and turns each
 * building request into a log line that starts with "building: ". The first manager to wake claims
 * `instance`.
 */
#include "game/building/BuildMananger.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <string>

// The placement rules themselves come with the building work; each request is logged meanwhile.
namespace {

void Request(const std::string& what) {
    engine::Log::Info("building: " + what);
}

} // namespace

void BuildMananger::Awake() {
    if (!instance) instance = this;
}

void BuildMananger::OnDestroy() {
    // Only the manager that holds the handle clears it; a second one being destroyed leaves the
    // first reachable.
    if (instance == this) instance.Reset();
}

bool BuildMananger::IsPieceName(std::string_view name) {
    // The match is exact, including case and spaces: "Window Frame_Wood" is a piece,
    // "Window_Frame_Wood" is not.
    return std::find(kPieces.begin(), kPieces.end(), name) != kPieces.end();
}

void BuildMananger::CreateBuilding(const std::string& name) {
    Request("CreateBuilding " + name);
}

void BuildMananger::CancelClick() {
    Request("CancelClick");
}

void BuildMananger::ChoseBuilding() {
    Request("ChoseBuilding");
}

void BuildMananger::PutDownBuilding() {
    Request("PutDownBuilding");
}

void BuildMananger::PutDownOnOri() {
    Request("PutDownOnOri");
}

void BuildMananger::RotateBuilding() {
    Request("RotateBuilding");
}

void BuildMananger::SwitchBuildingModel() {
    Request("SwitchBuildingModel");
}

void BuildMananger::SwitchDeleteModel() {
    Request("SwitchDeleteModel");
}

void BuildMananger::DeleteBuild() {
    Request("DeleteBuild");
}

void BuildMananger::UnLockCropland(int index) {
    Request("UnLockCropland " + std::to_string(index));
}
