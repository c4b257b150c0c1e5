#pragma once
// The marker of the data handed to a screen when it is shown. Screens and the waiting queue
// share the data, so it lives as long as either holds it.

class IBaseUIData {
  public:
    virtual ~IBaseUIData() = default;
};
