/*
 * Converts between instants in ticks and local ISO 8601 text. Writing looks up the local offset,
 * shifts the instant by it and splits the result into calendar fields; reading checks the fields,
 * builds the local time and takes the written offset off again. Both directions use offsets in
 * whole minutes, while LocalClock shifts by the full offset in seconds.
 */
#include "game/framework/utilities/DateTime.h"

#include "engine/time/LocalTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr int MaxOffsetMinutes = 14 * 60;

// The local offset at an instant, in whole minutes (toward zero).
int LocalOffsetMinutes(DateTime time) {
    // Floor, not a cast toward zero: half a second before 1970 belongs to second -1, not 0.
    std::time_t t = static_cast<std::time_t>(floor<seconds>(time).time_since_epoch().count());
    std::tm local{};
    if (!localtime_r(&t, &local)) {
        // When the system cannot convert the time, it is treated as UTC.
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff / 60);
}

struct Fields {
    int year, month, day, hour, minute, second;
    std::int64_t fraction; // ticks within the second
};

// Takes a time already shifted to local. Flooring to the day keeps the ticks of the day
// non-negative before 1970 too: one tick before the epoch gives 1969-12-31 23:59:59 with fraction
// 9999999.
Fields Split(DateTime local) {
    auto dayPoint = floor<days>(local);
    std::chrono::year_month_day ymd{std::chrono::sys_days(dayPoint.time_since_epoch())};
    std::int64_t ticksOfDay = (local - dayPoint).count();
    std::int64_t secondsOfDay = ticksOfDay / TicksPerSecond;
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(secondsOfDay / 3600),
            static_cast<int>(secondsOfDay / 60 % 60),
            static_cast<int>(secondsOfDay % 60),
            ticksOfDay % TicksPerSecond};
}

// Accepts exactly count digits, so signs and spaces fail, as does text that ends early. The value
// in out counts only when the answer is true.
bool Digits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) {
        return false;
    }
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        out = out * 10 + (c - '0');
    }
    return true;
}

// The bounds check lets the parser probe past the end of the text.
bool At(std::string_view text, size_t at, char c) {
    return at < text.size() && text[at] == c;
}

} // namespace

DateTime DateTimeNow() {
    return std::chrono::time_point_cast<DateTimeTicks>(engine::LocalTime::Now());
}

DateTime AddSeconds(DateTime time, double seconds) {
    // llround takes halves away from zero, and negative seconds move the time back.
    return time + DateTimeTicks(static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

DateTime LocalClock(DateTime time) {
    std::time_t t = static_cast<std::time_t>(floor<seconds>(time).time_since_epoch().count());
    std::tm local{};
    if (!localtime_r(&t, &local)) {
        return time;
    }
    return time + seconds(local.tm_gmtoff);
}

namespace {
// n as exactly width decimal digits; n must fit.
void AppendDigits(std::string& out, int n, int width) {
    // Room for a width of up to 8; the callers use 2 and 4. Filling from the right pads with
    // zeros: 7 at width 2 gives "07".
    char digits[8];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    out.append(digits, static_cast<size_t>(width));
}
} // namespace

void AppendLocalIso8601(std::string& out, DateTime time) {
    int offset = LocalOffsetMinutes(time);
    // The fields come from the same whole-minute offset that is written at the end, so taking it
    // off again gives the exact instant.
    Fields f = Split(time + std::chrono::minutes(offset));
    int magnitude = offset < 0 ? -offset : offset;
    // Digits by hand: this runs for every stored transaction at every save.
    if (f.year < 0 || f.year > 9999 || magnitude / 60 > 99) {
        char buffer[64];
        int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month, f.day,
                              f.hour, f.minute, f.second);
        out.append(buffer, static_cast<size_t>(n));
    } else {
        AppendDigits(out, f.year, 4);
        out += '-';
        AppendDigits(out, f.month, 2);
        out += '-';
        AppendDigits(out, f.day, 2);
        out += 'T';
        AppendDigits(out, f.hour, 2);
        out += ':';
        AppendDigits(out, f.minute, 2);
        out += ':';
        AppendDigits(out, f.second, 2);
    }
    if (f.fraction != 0) {
        // Seven digits of ticks, without the trailing zeros.
        char digits[7];
        std::int64_t fraction = f.fraction;
        for (int i = 6; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        size_t length = 7;
        // The fraction is not zero here, so a non-zero digit stops the loop: 5000000 ticks are
        // written as ".5".
        while (digits[length - 1] == '0') {
            --length;
        }
        out += '.';
        out.append(digits, length);
    }
    // The sign comes from the total, since the hours alone would lose it: -30 minutes gives
    // "-00:30". Zero is written with '+'.
    out += offset < 0 ? '-' : '+';
    if (magnitude / 60 > 99) {
        char buffer[32];
        int n = std::snprintf(buffer, sizeof buffer, "%02d:%02d", magnitude / 60, magnitude % 60);
        out.append(buffer, static_cast<size_t>(n));
    } else {
        AppendDigits(out, magnitude / 60, 2);
        out += ':';
        AppendDigits(out, magnitude % 60, 2);
    }
}

std::string FormatLocalIso8601(DateTime time) {
    std::string text;
    AppendLocalIso8601(text, time);
    return text;
}

std::optional<DateTime> ParseIso8601(std::string_view text) {
    int year, month, day, hour, minute, second;
    // The checks run left to right at fixed positions and stop at the first mismatch; past this
    // point all six fields are set.
    if (!Digits(text, 0, 4, year) || !At(text, 4, '-') || !Digits(text, 5, 2, month) || !At(text, 7, '-') ||
        !Digits(text, 8, 2, day) || !At(text, 10, 'T') || !Digits(text, 11, 2, hour) || !At(text, 13, ':') ||
        !Digits(text, 14, 2, minute) || !At(text, 16, ':') || !Digits(text, 17, 2, second)) {
        return std::nullopt;
    }
    size_t at = 19;
    std::int64_t fraction = 0;
    if (At(text, at, '.')) {
        ++at;
        int digits = 0;
        std::int64_t scale = TicksPerSecond;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Ticks hold seven digits, so an eighth is refused rather than rounded.
            if (++digits > 7) {
                return std::nullopt;
            }
            // Each digit is worth a tenth of the one before: ".25" gives 2 * 1000000 + 5 * 100000
            // = 2500000 ticks.
            scale /= 10;
            fraction += (text[at] - '0') * scale;
            ++at;
        }
        if (digits == 0) {
            return std::nullopt;
        }
    }
    int offset = 0;
    if (At(text, at, 'Z')) {
        ++at;
    } else if (At(text, at, '+') || At(text, at, '-')) {
        int sign = text[at] == '-' ? -1 : 1;
        int oh, om;
        if (!Digits(text, at + 1, 2, oh) || !At(text, at + 3, ':') || !Digits(text, at + 4, 2, om) ||
            om > 59) {
            return std::nullopt;
        }
        // The sign covers hours and minutes alike: "-05:30" is -330. Limiting the total accepts
        // "+14:00" and refuses "+14:01".
        offset = sign * (oh * 60 + om);
        if (offset > MaxOffsetMinutes || offset < -MaxOffsetMinutes) {
            return std::nullopt;
        }
        at += 6;
    } else {
        return std::nullopt;
    }
    // Text left over after the offset makes the whole date invalid.
    if (at != text.size()) {
        return std::nullopt;
    }

    std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                    std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses dates such as 30 February but accepts year 0, hence the separate test. A leap
    // second written as 60 is refused.
    if (year < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    DateTime local{std::chrono::sys_days(ymd).time_since_epoch() + std::chrono::hours(hour) +
                   std::chrono::minutes(minute) + seconds(second) + DateTimeTicks(fraction)};
    // Local time is ahead of UTC for a positive offset, so it is subtracted: 18:30 at +02:00 is
    // 16:30 UTC.
    DateTime instant = local - std::chrono::minutes(offset);

    // Kept only when it can be shown, and so written again, as a local date.
    int year2 = Split(instant + std::chrono::minutes(LocalOffsetMinutes(instant))).year;
    // The year can change with the zone: 9999-12-31T23:59:59-05:00 falls in year 10000 on a device
    // set to UTC and is refused there.
    if (year2 < 1 || year2 > 9999) {
        return std::nullopt;
    }
    return instant;
}
