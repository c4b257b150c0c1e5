#pragma once
// The contract of the balance providers (slot order kept). Balances are 32-bit floats under
// the currency's name; OnExchange handlers get the key and a std::any holding a std::int64_t.
#include "engine/core/Delegate.h"
#include "game/framework/data/GameData.h"

#include <any>
#include <memory>
#include <string>

using ExchangeHandler = engine::Delegate<void(const std::string&, const std::any&)>;

class IExchangeProvider {
  public:
    virtual ~IExchangeProvider() = default;
    virtual void AddOnExchange(ExchangeHandler handler) = 0;
    virtual void RemoveOnExchange(const ExchangeHandler& handler) = 0;
    virtual std::unique_ptr<IExchangeProvider> CreateSelf() const = 0;
    virtual void Initialize(engine::Delegate<void()> onReady) = 0;
    virtual void DoExchange(const std::string& type, float amount) = 0;
    virtual float GetExchange(const ExchangeDataMap& sourceData, const std::string& type, float amount) = 0;
    virtual float GetExchange(const std::string& type, float amount) = 0;
    virtual void ForceExchange(const std::string& type, float amount) = 0;
};
