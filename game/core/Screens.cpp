/*
 * Answers every screen request when no real screens exist: most are written to the log, and those
 * that should give a panel return null. One pointer decides who answers. Get() follows it to the
 * fallback object until Install() points it at another Screens, whose overrides then take the
 * calls. Callers can therefore use the reference at once, but must check a returned GameObject for
 * null.
 */
#include "game/core/Screens.h"

#include "engine/core/Log.h"

namespace {

Screens none;
// Holds an address without owning it, so an installed object must live as long as Get() may be
// called. The initial value is a constant address, set before any start-up constructor runs, so an
// Install() made from such a constructor is not overwritten.
Screens* installed = &none;

void Unanswered(std::string_view request) {
    engine::Log::Info("no screens: " + std::string(request));
}

} // namespace

// The isAstrict flag has no effect in this fallback; the text is logged either way.
void Screens::ShowToast(std::string_view str, bool) {
    Unanswered("toast " + std::string(str));
}
void Screens::ShowDialog(std::string_view text) {
    Unanswered("dialog " + std::string(text));
}
void Screens::ShowRamdonDialog(const std::vector<std::string>&) {
    Unanswered("dialog");
}
// Neither callback is run, so code that waits for cancel or ok does not continue under the
// fallback.
void Screens::ShowPopUpPanel(PopUpType, const std::string& hint, EventCallBack, EventCallBack) {
    Unanswered("pop-up " + hint);
}
void Screens::ShowPopUpPanel(PopUpType, const std::string& skin, int, EventCallBack, EventCallBack) {
    Unanswered("pop-up " + skin);
}
engine::GameObject* Screens::ShowUIPanel(const std::string& panelName) {
    Unanswered("panel " + panelName);
    return nullptr;
}
// Null here means that no such panel is open. It is a query rather than a request, so nothing is
// logged.
engine::GameObject* Screens::GetExistUIPanel(const std::string&) {
    return nullptr;
}
void Screens::KeepOutAllPanel(bool) {}
engine::GameObject* Screens::ShowGiftBag(RewardType) {
    Unanswered("gift bag");
    return nullptr;
}
void Screens::ShowZooMsgPanel(KnapsackModule::PropID, bool) {
    Unanswered("creature message");
}
void Screens::ShowPickupAssetsPanel(KnapsackModule::PropID) {
    Unanswered("pick-up panel");
}

void Screens::ShowUpgradePanel() {
    Unanswered("upgrade panel");
}

Screens& Screens::Get() {
    return *installed;
}

// The last call wins, and callers that kept an earlier Get() reference still talk to the previous
// object.
void Screens::Install(Screens& screens) {
    installed = &screens;
}
