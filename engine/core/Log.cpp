/*
 * Sends each message to a shared list of sinks, which begins with the console alone. Sinks are
 * held as plain pointers and not owned, so one must be removed before it is destroyed. The console
 * sink prints to stderr with a level prefix; the capture sink stores entries that its counting and
 * searching methods look through later.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
ConsoleSink g_console;
struct Sinks {
    std::vector<LogSink*> list{&g_console};
};
Sinks& sinks() {
    // Built on the first call, so the list is there even for a call made during static
    // initialisation.
    static Sinks s;
    return s;
}
const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "[info] ";
    case LogLevel::Warning:
        return "[warning] ";
    case LogLevel::Error:
        return "[error] ";
    }
    return "";
}
} // namespace

void ConsoleSink::Write(LogLevel level, std::string_view message) {
    // The view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
}

void CaptureSink::Write(LogLevel level, std::string_view message) {
    // Copied, as the view's text may be gone once the call returns.
    _entries.push_back({level, std::string(message)});
}

size_t CaptureSink::Count(LogLevel level, std::string_view message) const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.level == level && e.message == message;
    }));
}

size_t CaptureSink::Count(LogLevel level) const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.level == level; }));
}

bool CaptureSink::ContainsPart(LogLevel level, std::string_view fragment) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.level == level && e.message.find(fragment) != std::string::npos;
    });
}

void Log::Write(LogLevel level, std::string_view message) {
    // A sink may remove itself while writing; iterate over a copy.
    auto list = sinks().list;
    for (LogSink* sink : list) {
        sink->Write(level, message);
    }
}

void Log::AddSink(LogSink* sink) {
    auto& list = sinks().list;
    // Adding a sink that is already listed changes nothing, so a message reaches it once.
    if (std::find(list.begin(), list.end(), sink) == list.end()) {
        list.push_back(sink);
    }
}

void Log::RemoveSink(LogSink* sink) {
    auto& list = sinks().list;
    list.erase(std::remove(list.begin(), list.end(), sink), list.end());
}

void Log::SetConsoleEnabled(bool enabled) {
    if (enabled) {
        AddSink(&g_console);
    } else {
        RemoveSink(&g_console);
    }
}

} // namespace engine
