#pragma once

#include "game/core/JsonDataModule/LotteryData.h"
#include "game/core/records/PropID.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SaveSystemData;

// The rules of the two mystery boxes (weapon and equipment): their 15-minute timers against the web
// clock, the prize draw, and an opening whose charge, prizes and restarted timer are saved together.
// Prizes not taken by the end of a session are mailed at the next start.
class MysteryBox {
public:
    // Web-clock seconds; 0 before the clock has answered.
    static std::int64_t Now();
    static std::string& Stamp(SaveSystemData& system, bool weaponBox);
    static const std::vector<JsonDataModule::LotteryData>& Table(bool weaponBox);

    // Free when more than 900 s have passed since the stamp (an unreadable stamp is never free).
    static bool IsFree(const std::string& stamp, std::int64_t now);
    // Seconds until free, 0..900.
    static int TimeLeft(const std::string& stamp, std::int64_t now);
    static bool IsFree(bool weaponBox);
    static int TimeLeft(bool weaponBox);

    // False (with the log "数据不存在") when the box's table is empty.
    static bool HasTable(bool weaponBox);
    // count prizes, each drawn alone: a uniform row, accepted when a roll of 0..99 is at most its
    // probability, else drawn again. None (with the log "数据不存在") for an empty table.
    static std::optional<std::vector<KnapsackModule::PropID>>
    GetMysteryProp(int count, const std::vector<JsonDataModule::LotteryData>& table);

    // Draws count prizes from the box's table, takes price gold, restarts the box's timer and keeps
    // the prizes as not yet taken, all in one save; none (nothing changed) when the table is empty
    // or the gold is short.
    static std::optional<std::vector<KnapsackModule::PropID>> StartOpening(bool weaponBox, int count,
                                                                           int price);
    // These prizes are being paid: they are no longer kept (saved with the payment).
    static void PrizesTaken(const std::vector<KnapsackModule::PropID>& prizes);
    // Mails the prizes an earlier session drew but did not pay.
    static void MailPendingPrizes();
    // Sets empty stamps, both at once, at the first real web-clock value.
    static void StampEmptyBoxes();
};
