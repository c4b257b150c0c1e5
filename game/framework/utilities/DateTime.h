#pragma once
// A date and time as an instant in 100-nanosecond ticks since 1970-01-01 UTC, shown in the
// device's local time zone (the TZ setting). Years 1 to 9999 as local time.
#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>

using DateTimeTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, DateTimeTicks>;
// A span between two DateTimes, in the same ticks.
using TimeSpan = DateTimeTicks;

// The device's current date and time (engine::LocalTime, which tests replace).
DateTime DateTimeNow();
// time + seconds, rounded to the nearest tick.
DateTime AddSeconds(DateTime time, double seconds);
// The local date and time of day at an instant, as the instant that shows the same date and
// time in UTC: differences of these are spans on the local clock (a day from 12:00 to 12:00
// across a daylight-saving change is 24 hours here, 23 or 25 elapsed).
DateTime LocalClock(DateTime time);

// ISO 8601 in local time with the local offset, the fraction of the second only when not
// zero, to seven digits without trailing zeros: "2024-05-01T18:30:05.1234567+02:00".
// The offset is whole minutes, and the fields agree with it, so the text reads back as the
// same instant.
std::string FormatLocalIso8601(DateTime time);
// The same, appended to out.
void AppendLocalIso8601(std::string& out, DateTime time);

// Reads that form (also "Z" for +00:00); nullopt when the text is not such a date, or the
// instant falls outside years 1 to 9999 in local time.
std::optional<DateTime> ParseIso8601(std::string_view text);
