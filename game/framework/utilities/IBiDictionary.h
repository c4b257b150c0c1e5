#pragma once
// The contract of a two-way dictionary: key to value and value to key, kept in step.
#include <cstdint>
#include <unordered_map>

template <typename TKey, typename TValue> class IBiDictionary {
  public:
    using KeyMapType = std::unordered_map<TKey, TValue>;
    using ValueMapType = std::unordered_map<TValue, TKey>;

    virtual ~IBiDictionary() = default;
    // The live maps themselves, not copies.
    virtual KeyMapType& KeyMap() = 0;
    virtual ValueMapType& ValueMap() = 0;
    virtual void Add(const TKey& key, const TValue& value) = 0;
    virtual bool RemoveKey(const TKey& key) = 0;
    virtual bool RemoveValue(const TValue& value) = 0;
    virtual void Clear() = 0;
    virtual bool ContainsKey(const TKey& key) const = 0;
    virtual bool ContainsValue(const TValue& value) const = 0;
    virtual std::int32_t Count() const = 0;
    // The (key, value) pairs, in the forward map's own order.
    virtual const KeyMapType& GetEnumerator() const = 0;
    // The (value, key) pairs, in the reverse map's own order.
    virtual const ValueMapType& GetValueEnumerator() const = 0;
};
