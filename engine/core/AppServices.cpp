#include "engine/core/AppServices.h"

namespace engine {

AppServices* AppServices::s_current = nullptr;

AppServices::~AppServices() {
    Clear();
}

void AppServices::Clear() {
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

int AppServices::AddHook(FramePhase phase, std::function<void()> fn) {
    int id = ++_nextHookId;
    _hooks.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(fn)}));
    return id;
}

void AppServices::RemoveHook(int id) {
    for (auto& h : _hooks) {
        if (h->id == id) {
            h->removed = true;
            _hooksRemoved = true;
        }
    }
    DropRemovedHooks();
}

void AppServices::DropRemovedHooks() {
    if (_runningHooks == 0 && _hooksRemoved) {
        _hooksRemoved = false;
        std::erase_if(_hooks, [](const std::unique_ptr<Hook>& h) { return h->removed; });
    }
}

void AppServices::RunHooks(FramePhase phase) {
    // A hook may add or remove hooks: run those present when the phase began, unless removed
    // since. Nothing leaves the list while hooks run, so the first n are those.
    struct Running {
        AppServices& services;
        explicit Running(AppServices& s) : services(s) { ++services._runningHooks; }
        ~Running() {
            --services._runningHooks;
            services.DropRemovedHooks();
        }
    } running(*this);
    const size_t n = _hooks.size();
    for (size_t i = 0; i < n; ++i) {
        Hook& h = *_hooks[i];
        if (h.phase == phase && !h.removed) {
            h.fn();
        }
    }
}

} // namespace engine
