#pragma once
// Tests a value against inclusive bounds. BaseRequirement is the base of the requirement
// configuration assets.

class IRequirement {
  public:
    virtual ~IRequirement() = default;
    virtual bool Check(float minValue, float maxValue) = 0;
};

class BaseRequirement : public IRequirement {};
