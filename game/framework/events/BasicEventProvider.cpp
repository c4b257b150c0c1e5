/*
 * Keeps two tables of handlers keyed by event type, one for handlers that take the payload and one
 * for those without arguments, and runs them synchronously. Both kinds of Subscribe and
 * Unsubscribe go through the shared Add and Remove helpers. Trigger works on copies of the lists
 * and passes each call through Guarded, so handlers may change the tables or throw without
 * breaking the loop.
 */
#include "game/framework/events/BasicEventProvider.h"

#include "engine/core/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace {

// The first handler of a type creates its list. Duplicates are not filtered: a handler added twice
// runs twice per trigger.
template <typename Table, typename Handler> void Add(Table& table, std::type_index type, Handler handler) {
    table[type].push_back(std::move(handler));
}

template <typename Table, typename Handler>
void Remove(Table& table, std::type_index type, const Handler& handler) {
    auto entry = table.find(type);
    if (entry == table.end()) {
        engine::Log::Warning("EventBus: Unsubscribe failed, no event of type " +
                             BasicEventProvider::FullName(type));
        return;
    }
    auto& list = entry->second;
    // Only the first equal entry is removed, so a handler subscribed twice needs two calls. A
    // handler not in the list is passed over without a warning.
    auto it = std::find(list.begin(), list.end(), handler);
    if (it != list.end()) {
        list.erase(it);
    }
    // The type goes with its last handler, so a further Unsubscribe takes the warning path above.
    // The erase also destroys the vector that list refers to, so list must not be used after it.
    if (list.empty()) {
        table.erase(entry);
    }
}

std::string TypeName(const std::type_info* type) {
    if (!type) {
        return "unknown type";
    }
    int status = 0;
    // __cxa_demangle returns a malloc buffer, hence std::free as the deleter. When demangling
    // fails, the raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type->name();
}

// A failure is logged as itself: its type, then its message ("std::runtime_error: boom").
template <typename Call> void Guarded(const Call& call) {
    try {
        call();
    } catch (const std::exception& e) {
        // typeid on the reference gives the thrown object's dynamic type, not std::exception.
        engine::Log::Error(TypeName(&typeid(e)) + ": " + e.what());
    } catch (...) {
        // The current exception type can be asked for only while the exception is being handled.
        // It may be null for a foreign exception, which TypeName turns into "unknown type".
        engine::Log::Error(TypeName(abi::__cxa_current_exception_type()) + ": an event handler failed");
    }
}

} // namespace

std::unique_ptr<IEventProvider> BasicEventProvider::CreateSelf() const {
    return std::make_unique<BasicEventProvider>();
}

void BasicEventProvider::Subscribe(std::type_index type, EventHandler handler) {
    Add(_eventDictionary, type, std::move(handler));
}

void BasicEventProvider::Subscribe(std::type_index type, engine::Delegate<void()> handler) {
    Add(_noArgsEventDictionary, type, std::move(handler));
}

void BasicEventProvider::Unsubscribe(std::type_index type, const EventHandler& handler) {
    Remove(_eventDictionary, type, handler);
}

void BasicEventProvider::Unsubscribe(std::type_index type, const engine::Delegate<void()>& handler) {
    Remove(_noArgsEventDictionary, type, handler);
}

void BasicEventProvider::Trigger(std::type_index type, const IEvent& payload) {
    if (auto entry = _eventDictionary.find(type); entry != _eventDictionary.end()) {
        // A handler may subscribe or unsubscribe, which could reallocate or erase the live vector
        // during the loop. Because of the copy, a payload handler removed by an earlier one still
        // runs in this trigger.
        const std::vector<EventHandler> snapshot = entry->second;
        for (const EventHandler& handler : snapshot) {
            if (handler) {
                Guarded([&] { handler(payload); });
            }
        }
    }
    // Looked up only now: a payload handler may have changed the argument-less list.
    auto entry = _noArgsEventDictionary.find(type);
    if (entry == _noArgsEventDictionary.end()) {
        return;
    }
    // Copied for the same reason. An argument-less handler that a payload handler has just removed
    // is already gone from this list and does not run.
    const std::vector<engine::Delegate<void()>> copy = entry->second;
    for (const auto& handler : copy) {
        if (handler) {
            Guarded([&] { handler(); });
        }
    }
}

std::string BasicEventProvider::FullName(std::type_index type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string_view full = status == 0 && demangled ? demangled.get() : type.name();
    std::string name;
    name.reserve(full.size());
    for (size_t i = 0; i < full.size(); ++i) {
        // Every "::" becomes one "+", namespaces included: "a::Events::BlastIce" gives
        // "a+Events+BlastIce". At the last character substr just returns a shorter view, so the
        // test fails without throwing.
        if (full.substr(i, 2) == "::") {
            name += '+';
            ++i;
        } else {
            name += full[i];
        }
    }
    return name;
}
