#pragma once
// The contract of a persisted document. Parts are addressed by GameDataType and handed out
// live: GetData<T> gives the member itself (change it in place), and T must be exactly the
// member's type, else InvalidCastException. A value without a member gives null, and
// SetData of one does nothing.
#include "game/framework/data/GameDataType.h"
#include "game/framework/utilities/Exceptions.h"

#include <typeinfo>

// A part with its type erased: the member and its exact type, or both null.
struct DataPart {
    void* value = nullptr;
    const std::type_info* type = nullptr;
};

class IData {
  public:
    virtual ~IData() = default;

    template <typename T> T* GetData(GameDataType key) {
        DataPart part = GetData(key);
        if (!part.value) {
            return nullptr;
        }
        if (*part.type != typeid(T)) {
            throw InvalidCastException();
        }
        return static_cast<T*>(part.value);
    }

    virtual DataPart GetData(GameDataType key) = 0;

    // The value becomes the member (callers pass the object GetData gave them) and the key
    // is marked dirty. Nothing is written to storage.
    template <typename T> void SetData(GameDataType key, const T& value) {
        SetDataPart(key, &value, typeid(T));
    }

  protected:
    // Throws InvalidCastException, changing nothing, when type is not the member's.
    virtual void SetDataPart(GameDataType key, const void* value, const std::type_info& type) = 0;
};
