#pragma once
// Balances kept in the game data's ExchangeData part. Initialize takes the document's live
// map (the data manager must be registered) and reports ready within the call. Every change
// is saved (the whole document) before OnExchange announces it; inside a save group of the
// data manager both wait for the group's one save.
//   DoExchange:    adds to the balance (a missing key starts at the amount; a stored text that
//                  does not read as a number restarts at the amount, with one warning);
//                  the payload is the change, truncated toward zero.
//   ForceExchange: sets the balance; the payload is the new balance, truncated.
//   GetExchange:   the balance, or the caller's default when the key is absent. A stored
//                  text that does not read as a number also gives the default.
// The big-integer forms do the same with integer texts; nothing in the game calls them.
#include "game/framework/utilities/BigInteger.h"
#include "game/store/exchange/IExchangeProvider.h"

#include "engine/core/Event.h"

class BasicExchangeProvider final : public IExchangeProvider {
  public:
    void AddOnExchange(ExchangeHandler handler) override { OnExchange.Add(std::move(handler)); }
    void RemoveOnExchange(const ExchangeHandler& handler) override { OnExchange.Remove(handler); }
    std::unique_ptr<IExchangeProvider> CreateSelf() const override;
    void Initialize(engine::Delegate<void()> onReady) override;
    void DoExchange(const std::string& type, float amount) override;
    float GetExchange(const ExchangeDataMap& sourceData, const std::string& type, float amount) override;
    float GetExchange(const std::string& type, float amount) override;
    void ForceExchange(const std::string& type, float amount) override;

    void DoExchange(const std::string& type, const BigInteger& amount);
    BigInteger GetExchange(const std::string& type, const BigInteger& amount);
    void ForceExchange(const std::string& type, const BigInteger& amount);

    engine::Event<const std::string&, const std::any&> OnExchange;

  private:
    void Load();
    void Save();
    void Raise(const std::string& type, std::int64_t payload);

    ExchangeDataMap _ownData;
    ExchangeDataMap* _exchangeData = &_ownData;
};
