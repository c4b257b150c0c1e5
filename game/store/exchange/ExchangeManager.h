#pragma once
// Currency balances by name (ManagerEnums::ExchangeManager). Initialize makes the provider
// named by Customizer.exchangeProvider, which reads the data manager at once (so the data
// manager must come first) and reports ready within the call. Every operation forwards to
// the provider; using one before Initialize throws std::logic_error.
#include "game/framework/installer/IManager.h"
#include "game/store/exchange/IExchangeProvider.h"

#include <memory>
#include <string>

class ExchangeManager final : public IManager {
  public:
    std::unique_ptr<IManager> CreateSelf() const override;
    void Initialize(GameInstaller& gameInstaller, ReadyCallback onReady) override;
    bool IsReady() const override { return _exchangeProvider != nullptr; }
    void Dispose() { _exchangeProvider.reset(); }

    void DoExchange(const std::string& type, float amount) { Provider().DoExchange(type, amount); }
    float GetExchange(const std::string& type, float amount) { return Provider().GetExchange(type, amount); }
    float GetExchange(const ExchangeDataMap& sourceData, const std::string& type, float amount) {
        return Provider().GetExchange(sourceData, type, amount);
    }
    void ForceExchange(const std::string& type, float amount) { Provider().ForceExchange(type, amount); }

    // The OnExchange event: (key, std::any holding a std::int64_t).
    void AddOnExchange(ExchangeHandler handler) { Provider().AddOnExchange(std::move(handler)); }
    void RemoveOnExchange(const ExchangeHandler& handler) { Provider().RemoveOnExchange(handler); }

  private:
    IExchangeProvider& Provider() const;

    std::unique_ptr<IExchangeProvider> _exchangeProvider;
};
