#pragma once
// Reads a whole file that must be a regular file of bounded size. The file is opened without
// blocking (a FIFO with no writer does not hang the reader) and checked after opening, so the
// file checked is the file read; a file that grows past the limit while it is read is refused
// as well. Scripts, saves and data assets are read through this.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The largest script, save or data asset that is read.
constexpr std::size_t MaxInputFileBytes = 16u * 1024u * 1024u;

struct FileRead {
    enum class Status { Ok, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Failed;
    std::string text;
    // errno of a Missing or Failed read.
    int error = 0;
    // The size limit the file was read under.
    std::size_t maxBytes = 0;

    bool ok() const { return status == Status::Ok; }
    // Why the file was not read, for a message ("it is not a regular file").
    std::string Reason() const;
};

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes = MaxInputFileBytes);

} // namespace engine
