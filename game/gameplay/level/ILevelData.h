#pragma once
// One selectable level record.
#include <cstdint>

class ILevelData {
  public:
    virtual ~ILevelData() = default;
    virtual std::int32_t Index() const = 0;
};
