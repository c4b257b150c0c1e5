#pragma once
// What a customer asks of the queue it stands in. The queue implements it; the customer knows
// its queue only through it.
class CaseController;

class CustomerLine {
  public:
    // The front customer, the only one that receives money.
    virtual ::CaseController* CaseController() const = 0;
    // Advanced whenever the line is cleared: customers of an earlier line report no arrival.
    virtual int LineGeneration() const = 0;

  protected:
    ~CustomerLine() = default;
};
