/*
 * Turns a web date text into a UTC instant by walking a cursor over it and filling a set of
 * fields, which are checked only once the whole text has been read. Small readers for digits,
 * names and punctuation are chained with && into the larger forms, so the first part that does not
 * match ends the attempt. Read drives each attempt: it trims the text, runs one reader, insists
 * that nothing is left over and hands the fields to Instant. Each attempt has its own cursor and
 * fields, so a failed form leaves nothing behind for the next one.
 */
#include "game/core/DateText.h"

#include <array>
#include <cctype>

using namespace std::chrono;

namespace {

constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Reads a date text from left to right; every reader returns false and stays put when it does not match.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text(text) {}

    bool End() const { return at == text.size(); }

    bool Literal(std::string_view word) {
        // The cursor never passes the end, so substr cannot throw; near the end it gives a shorter
        // piece, which fails on length.
        if (!SameLetters(text.substr(at, word.size()), word)) return false;
        at += word.size();
        return true;
    }

    bool Spaces() {
        const auto start = at;
        while (at < text.size() && text[at] == ' ')
            ++at;
        return at > start;
    }

    bool Number(std::size_t minDigits, std::size_t maxDigits, int& value) {
        std::size_t count = 0;
        int read = 0;
        // Stops at maxDigits even if more digits follow; they stay for the next reader. With
        // limits 1 and 2, "2024" gives 20 and leaves "24", so a following Spaces fails.
        while (count < maxDigits && at + count < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[at + count]))) {
            read = read * 10 + (text[at + count] - '0');
            ++count;
        }
        if (count < minDigits) return false;
        at += count;
        value = read;
        return true;
    }

    template <std::size_t N> bool Name(const std::array<std::string_view, N>& names, int& index) {
        for (std::size_t i = 0; i < N; ++i) {
            if (Literal(names[i])) {
                index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }

    std::size_t Position() const { return at; }
    void Rewind(std::size_t position) { at = position; }

private:
    std::string_view text;
    std::size_t at = 0;
};

struct Fields {
    int weekday = -1; // -1: not given
    // The month is the index in kMonths, so January is 0; Instant adds 1.
    int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
    int offsetMinutes = 0;
};

std::optional<sys_seconds> Instant(const Fields& f) {
    const year_month_day date{year{f.year}, month{unsigned(f.month + 1)}, day{unsigned(f.day)}};
    if (!date.ok() || f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    const sys_days days{date};
    // The weekday is compared with the date as written, before the offset moves it. Both sides
    // count from Sunday as 0.
    if (f.weekday >= 0 && weekday{days}.c_encoding() != unsigned(f.weekday)) return std::nullopt;
    // The offset is subtracted to reach UTC, and the minutes may go negative: 01:02 at +08:00
    // gives 2 - 480 = -478 minutes after 01:00, which is 17:02 the day before.
    return days + hours{f.hour} + minutes{f.minute - f.offsetMinutes} + seconds{f.second};
}

bool Clock(Cursor& c, Fields& f) {
    return c.Number(2, 2, f.hour) && c.Literal(":") && c.Number(2, 2, f.minute) && c.Literal(":") &&
           c.Number(2, 2, f.second);
}

// "dd MMM yyyy HH:mm:ss"
bool DayMonthYearClock(Cursor& c, Fields& f) {
    return c.Number(1, 2, f.day) && c.Spaces() && c.Name(kMonths, f.month) && c.Spaces() &&
           c.Number(4, 4, f.year) && c.Spaces() && Clock(c, f);
}

// "ddd, dd MMM yyyy HH:mm:ss"
bool Rfc1123Head(Cursor& c, Fields& f) {
    return c.Name(kDays, f.weekday) && c.Literal(",") && c.Spaces() && DayMonthYearClock(c, f);
}

// "+hh:mm", "+hhmm" (or "-")
bool Offset(Cursor& c, Fields& f) {
    int sign = 0;
    if (c.Literal("+")) {
        sign = 1;
    } else if (c.Literal("-")) {
        sign = -1;
    } else {
        return false;
    }
    int h = 0, m = 0;
    if (!c.Number(1, 2, h)) return false;
    // The result is ignored because the colon is optional. In "+0800" the hours take "08" and the
    // minutes "00"; "+800" fails, since the hours take "80" and one digit is left.
    c.Literal(":");
    if (!c.Number(2, 2, m) || h > 14 || m > 59) return false;
    f.offsetMinutes = sign * (h * 60 + m);
    return true;
}

bool ZoneName(Cursor& c) {
    // "UTC" must be tried before "UT", which would match its first two letters and leave the "C"
    // unread.
    return c.Literal("GMT") || c.Literal("UTC") || c.Literal("UT") || c.Literal("Z");
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

template <class Reader> std::optional<sys_seconds> Read(std::string_view text, Reader reader) {
    Cursor c(Trimmed(text));
    Fields f;
    if (!reader(c, f) || !c.End()) return std::nullopt;
    return Instant(f);
}

} // namespace

std::optional<sys_seconds> DateText::ParseGmt(std::string_view text) {
    return Read(text,
                [](Cursor& c, Fields& f) { return Rfc1123Head(c, f) && c.Spaces() && c.Literal("GMT"); });
}

std::optional<sys_seconds> DateText::ParseWithOffset(std::string_view text) {
    return Read(text, [](Cursor& c, Fields& f) { return Rfc1123Head(c, f) && c.Spaces() && Offset(c, f); });
}

std::optional<sys_seconds> DateText::ParseGeneral(std::string_view text) {
    auto zoned = [](Cursor& c, Fields& f) {
        const auto start = c.Position();
        if (!Rfc1123Head(c, f)) {
            // A chain that fails midway leaves the cursor after its last matching part, so the
            // form without a weekday must start again from the saved position.
            c.Rewind(start);
            f.weekday = -1;
            if (!DayMonthYearClock(c, f)) return false;
        }
        return c.Spaces() && (ZoneName(c) || Offset(c, f));
    };
    auto asctime = [](Cursor& c, Fields& f) {
        // Spaces accepts a run of blanks, which covers the C library's padding of one-digit days,
        // as in "Mar  5".
        return c.Name(kDays, f.weekday) && c.Spaces() && c.Name(kMonths, f.month) && c.Spaces() &&
               c.Number(1, 2, f.day) && c.Spaces() && Clock(c, f) && c.Spaces() && c.Number(4, 4, f.year);
    };
    if (auto instant = Read(text, zoned)) return instant;
    return Read(text, asctime);
}
