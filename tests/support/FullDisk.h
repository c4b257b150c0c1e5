#pragma once
// Makes writes to files fail as on a full disk, for this process only, while it lives: the
// file size limit is lowered and its signal ignored, so writes past it fail with EFBIG.
#include <csignal>
#include <sys/resource.h>

namespace testing_support {

class FullDisk {
  public:
    explicit FullDisk(rlim_t bytes = 8) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        _previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = _saved;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { Release(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // The disk has room again.
    void Release() {
        if (_held) {
            ::setrlimit(RLIMIT_FSIZE, &_saved);
            std::signal(SIGXFSZ, _previous);
            _held = false;
        }
    }

  private:
    rlimit _saved{};
    void (*_previous)(int) = SIG_DFL;
    bool _held = true;
};

} // namespace testing_support
