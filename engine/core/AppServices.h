#pragma once
// The per-application service table and frame hooks that engine services reach from below
// the Application: each Application owns one and makes it Current() while it runs.
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

enum class FramePhase { Input, Tweens, Render };

class AppServices {
  public:
    AppServices() = default;
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;
    ~AppServices();

    // The services of the running Application, or null.
    static AppServices* Current() { return s_current; }
    static void SetCurrent(AppServices* services) { s_current = services; }

    // One instance of T, made on first use and destroyed by Clear or with the table (in
    // reverse order of creation).
    template <typename T> T& Get() {
        if (Owned* s = Lookup(_owned, typeid(T))) {
            return *static_cast<T*>(s->ptr.get());
        }
        auto owned = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T& ref = *static_cast<T*>(owned.get());
        _owned.push_back({&typeid(T), std::move(owned)});
        return ref;
    }

    // Objects kept by the owner (its clock, time, schedulers), found by type; null when none.
    template <typename T> void Provide(T* object) {
        if (Provided* p = Lookup(_provided, typeid(T))) {
            p->ptr = object;
            return;
        }
        _provided.push_back({&typeid(T), object});
    }
    template <typename T> T* Find() const {
        const Provided* p = Lookup(_provided, typeid(T));
        return p ? static_cast<T*>(p->ptr) : nullptr;
    }

    // Destroys the instances made by Get, newest first.
    void Clear();

    // Hooks run in their phase in the order added. Returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);
    void RunHooks(FramePhase phase);

  private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    struct Owned {
        const std::type_info* type;
        std::shared_ptr<void> ptr;
    };
    struct Provided {
        const std::type_info* type;
        void* ptr;
    };
    // The entry of a type. A type has one type_info in a program, so its address finds it
    // without comparing names (which costs a string compare a miss for most types); the
    // comparison by value stays for a copy from another module.
    template <typename Entries>
    static auto Lookup(Entries& entries, const std::type_info& type) -> decltype(entries.data()) {
        for (auto& e : entries) {
            if (e.type == &type) {
                return &e;
            }
        }
        for (auto& e : entries) {
            if (*e.type == type) {
                return &e;
            }
        }
        return nullptr;
    }
    void DropRemovedHooks();

    // Owned one by one, so a running hook stays put when another one is added.
    std::vector<std::unique_ptr<Hook>> _hooks;
    // Removal while hooks run only marks them; they leave the list when the outermost run ends.
    int _runningHooks = 0;
    bool _hooksRemoved = false;
    int _nextHookId = 0;
    std::vector<Owned> _owned;
    std::vector<Provided> _provided;
    static AppServices* s_current;
};

} // namespace engine
