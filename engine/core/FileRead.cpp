/*
 * Opens a file, judges the open descriptor, then reads it in blocks into a string, with the
 * outcome kept in a status that Reason turns into words. The size is tested twice, from fstat
 * before reading and again with each block, since the file can grow in between. A refused or
 * failed read leaves the text empty.
 */
#include "engine/core/FileRead.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

std::string FileRead::Reason() const {
    switch (status) {
    case Status::Ok:
        return "it was read";
    case Status::Missing:
        return "the file does not exist";
    case Status::NotRegular:
        return "it is not a regular file";
    case Status::TooLarge:
        return "it is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MB";
    case Status::Failed:
        break;
    }
    return "it cannot be read: " + std::system_category().message(error);
}

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead out;
    out.maxBytes = maxBytes;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        out.error = errno;
        // ENOTDIR: a directory on the way is not there.
        out.status = out.error == ENOENT || out.error == ENOTDIR ? FileRead::Status::Missing
                                                                 : FileRead::Status::Failed;
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved before close, which may set errno itself. The status is still the default, Failed.
        out.error = errno;
        ::close(fd);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        out.status = FileRead::Status::NotRegular;
        return out;
    }
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        out.status = FileRead::Status::TooLarge;
        return out;
    }
    out.text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[8192];
    out.status = FileRead::Status::Ok;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            // Tested before appending, so the text never passes the limit: with a limit of 10000,
            // 8192 bytes held and 2000 more make 10192, and the file is refused.
            if (out.text.size() + static_cast<std::size_t>(n) > maxBytes) {
                out.status = FileRead::Status::TooLarge;
                out.text.clear();
                break;
            }
            out.text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // A read interrupted by a signal (EINTR) skips this branch, and the loop tries again.
            out.error = errno;
            out.status = FileRead::Status::Failed;
            out.text.clear();
            break;
        }
    }
    ::close(fd);
    return out;
}

} // namespace engine
