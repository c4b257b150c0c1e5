#pragma once
// The platform the program was built for. Desktop builds are never iOS or Android.

namespace engine {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IPhonePlayer };

class Platform {
  public:
    static constexpr RuntimePlatform Current() {
#if defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
        return RuntimePlatform::IPhonePlayer;
#elif defined(__ANDROID__)
        return RuntimePlatform::Android;
#elif defined(_WIN32)
        return RuntimePlatform::Windows;
#elif defined(__APPLE__)
        return RuntimePlatform::MacOS;
#else
        return RuntimePlatform::Linux;
#endif
    }
    static constexpr bool IsIOS() {
        return Current() == RuntimePlatform::IPhonePlayer;
    }
};

} // namespace engine
