#pragma once
// A key-to-value hash map and its mirror, value to key, kept in step: every key has one
// value and every value one key. Add ignores a null key or value (pointers, optionals) and
// throws DuplicateKeyException for a key or value already present; RemoveKey / RemoveValue
// throw KeyNotFoundException for one that is absent, and answer false rather than remove
// half a pair when the maps were put out of step through KeyMap() or ValueMap().
// Nothing is logged.
#include "game/framework/utilities/Exceptions.h"
#include "game/framework/utilities/IBiDictionary.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace bidictionary_detail {

template <typename T> struct Nullable : std::false_type {};
template <typename T> struct Nullable<T*> : std::true_type {};
template <typename T> struct Nullable<std::optional<T>> : std::true_type {};
template <typename T> struct Nullable<std::shared_ptr<T>> : std::true_type {};

template <typename T> bool IsNull(const T& value) {
    if constexpr (Nullable<T>::value) {
        return !value;
    } else {
        return false;
    }
}

} // namespace bidictionary_detail

template <typename TKey, typename TValue> class BiDictionary final : public IBiDictionary<TKey, TValue> {
  public:
    using typename IBiDictionary<TKey, TValue>::KeyMapType;
    using typename IBiDictionary<TKey, TValue>::ValueMapType;

    KeyMapType& KeyMap() override { return forward; }
    ValueMapType& ValueMap() override { return reverse; }
    const KeyMapType& KeyMap() const { return forward; }
    const ValueMapType& ValueMap() const { return reverse; }

    void Add(const TKey& key, const TValue& value) override {
        if (bidictionary_detail::IsNull(key) || bidictionary_detail::IsNull(value)) {
            return;
        }
        if (forward.count(key) != 0 || reverse.count(value) != 0) {
            throw DuplicateKeyException();
        }
        forward.emplace(key, value);
        reverse.emplace(value, key);
    }

    bool RemoveKey(const TKey& key) override {
        auto found = forward.find(key);
        if (found == forward.end()) {
            throw KeyNotFoundException();
        }
        const TValue value = found->second;
        if (bidictionary_detail::IsNull(value) || reverse.count(value) == 0) {
            return false;
        }
        if (reverse.erase(value) == 0) {
            return false;
        }
        return forward.erase(key) != 0;
    }

    bool RemoveValue(const TValue& value) override {
        auto found = reverse.find(value);
        if (found == reverse.end()) {
            throw KeyNotFoundException();
        }
        const TKey key = found->second;
        if (bidictionary_detail::IsNull(key) || forward.count(key) == 0) {
            return false;
        }
        if (forward.erase(key) == 0) {
            return false;
        }
        return reverse.erase(value) != 0;
    }

    void Clear() override {
        forward.clear();
        reverse.clear();
    }

    bool ContainsKey(const TKey& key) const override { return forward.count(key) != 0; }
    bool ContainsValue(const TValue& value) const override { return reverse.count(value) != 0; }
    std::int32_t Count() const override { return static_cast<std::int32_t>(forward.size()); }
    const KeyMapType& GetEnumerator() const override { return forward; }
    const ValueMapType& GetValueEnumerator() const override { return reverse; }

    typename KeyMapType::const_iterator begin() const { return forward.begin(); }
    typename KeyMapType::const_iterator end() const { return forward.end(); }

  private:
    KeyMapType forward;
    ValueMapType reverse;
};
