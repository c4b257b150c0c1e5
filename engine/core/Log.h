#pragma once
// Engine log at three levels with pluggable sinks. Messages are passed through unchanged.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

// Writes "[info] ", "[warning] " or "[error] " and the message to stderr.
class ConsoleSink final : public LogSink {
  public:
    void Write(LogLevel level, std::string_view message) override;
};

// Keeps every message in memory; for tests.
class CaptureSink final : public LogSink {
  public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    void Write(LogLevel level, std::string_view message) override;
    const std::vector<Entry>& Entries() const { return _entries; }
    size_t Count(LogLevel level, std::string_view message) const;
    size_t Count(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view message) const { return Count(level, message) > 0; }
    // True when some message of that level contains the fragment.
    bool ContainsPart(LogLevel level, std::string_view fragment) const;
    void Clear() { _entries.clear(); }

  private:
    std::vector<Entry> _entries;
};

class Log {
  public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Sinks are owned by the caller and must stay alive until removed.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // The console sink is on by default; tests that capture may turn it off.
    static void SetConsoleEnabled(bool enabled);
};

} // namespace engine
