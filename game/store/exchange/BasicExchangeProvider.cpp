/*
 * Keeps balances by type name in a map of text records, each tagged with the number type that
 * wrote it. Initialize has to run before the balance methods, which use the map that Load fetches.
 * A change edits the map, saves it and then announces an amount to listeners. The float and
 * BigInteger overloads work on the same records, and the overload called, not the tag, decides how
 * the text is read.
 */
#include "game/store/exchange/BasicExchangeProvider.h"

#include "engine/core/Log.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/installer/GameInstaller.h"
#include "game/framework/utilities/JsonHelper.h"
#include "game/store/exchange/Truncate.h"

#include <exception>

namespace {

DataManager& Data() {
    return *GameInstaller::Instance()->SystemLocator().DataManager();
}

float ReadBalance(const TypeStringTuple& record) {
    return JsonHelper::FromJson<float>(record.value);
}

BigInteger ReadBigBalance(const TypeStringTuple& record) {
    if (auto parsed = BigInteger::Parse(record.value)) {
        return *parsed;
    }
    // Throwing lets the BigInteger methods handle unreadable text in a catch block, as the float
    // ones do.
    throw JsonReadException("\"" + record.value + "\" is not an integer");
}

} // namespace

std::unique_ptr<IExchangeProvider> BasicExchangeProvider::CreateSelf() const {
    return std::make_unique<BasicExchangeProvider>();
}

void BasicExchangeProvider::Initialize(engine::Delegate<void()> onReady) {
    // The map is in place before onReady runs, so the callback can already read balances.
    Load();
    if (onReady) {
        onReady();
    }
}

void BasicExchangeProvider::Load() {
    _exchangeData = Data().GetData<ExchangeDataMap>(GameDataType::ExchangeData);
}

void BasicExchangeProvider::Save() {
    Data().SetData(GameDataType::ExchangeData, *_exchangeData);
    Data().SaveData();
}

// The lambda copies type and payload because it may run after this call has returned. Listeners
// must take the payload out of the std::any as std::int64_t.
void BasicExchangeProvider::Raise(const std::string& type, std::int64_t payload) {
    // Inside a save group the change is announced once it is stored.
    Data().AfterSave([this, type, payload] {
        if (!OnExchange.Empty()) {
            OnExchange.Raise(type, std::any(payload));
        }
    });
}

void BasicExchangeProvider::DoExchange(const std::string& type, float amount) {
    TypeStringTuple added(NumberType::Single, JsonHelper::ToJson(amount));
    // A copy is passed because emplace may consume its argument even when the key exists, and the
    // catch block still needs added.
    auto [it, inserted] = _exchangeData->emplace(type, TypeStringTuple(added));
    if (!inserted) {
        TypeStringTuple& record = it->second;
        try {
            // A balance of 10 and an amount of 2.5 store 12.5, while the event carries only the
            // truncated amount, 2. If the old text cannot be read, the amount alone becomes the
            // balance.
            record.value = JsonHelper::ToJson(ReadBalance(record) + amount);
        } catch (const std::exception& e) {
            record = added;
            engine::Log::Warning(e.what());
        }
    }
    Save();
    Raise(type, TruncateToInt64(amount));
}

void BasicExchangeProvider::ForceExchange(const std::string& type, float amount) {
    TypeStringTuple record(NumberType::Single, JsonHelper::ToJson(amount));
    if (auto it = _exchangeData->find(type); it != _exchangeData->end()) {
        // Replaces the number type along with the value, so the old record need not be readable.
        it->second = record;
    }
    Save();
    Raise(type, TruncateToInt64(amount));
}

// The amount is the fallback for both a missing type and an unreadable record, so a caller cannot
// tell these cases from a real balance of that size.
float BasicExchangeProvider::GetExchange(const ExchangeDataMap& sourceData, const std::string& type,
                                         float amount) {
    auto it = sourceData.find(type);
    if (it == sourceData.end()) {
        return amount;
    }
    try {
        return ReadBalance(it->second);
    } catch (const std::exception&) {
        return amount;
    }
}

float BasicExchangeProvider::GetExchange(const std::string& type, float amount) {
    return GetExchange(*_exchangeData, type, amount);
}

void BasicExchangeProvider::DoExchange(const std::string& type, const BigInteger& amount) {
    TypeStringTuple added(NumberType::BigInteger, amount.ToString());
    auto [it, inserted] = _exchangeData->emplace(type, TypeStringTuple(added));
    if (!inserted) {
        TypeStringTuple& record = it->second;
        try {
            // The sum is formed before the assignment, so a failed read leaves the record
            // untouched until the catch block replaces it.
            record.value = (ReadBigBalance(record) + amount).ToString();
        } catch (const std::exception& e) {
            record = added;
            engine::Log::Warning(e.what());
        }
    }
    Save();
    Raise(type, amount.ToInt64());
}

BigInteger BasicExchangeProvider::GetExchange(const std::string& type, const BigInteger& amount) {
    auto it = _exchangeData->find(type);
    if (it == _exchangeData->end()) {
        return amount;
    }
    try {
        return ReadBigBalance(it->second);
    } catch (const std::exception&) {
        // The fallback is only returned; the unreadable record stays in the map.
        return amount;
    }
}

void BasicExchangeProvider::ForceExchange(const std::string& type, const BigInteger& amount) {
    TypeStringTuple record(NumberType::BigInteger, amount.ToString());
    if (auto it = _exchangeData->find(type); it != _exchangeData->end()) {
        it->second = record;
    }
    Save();
    Raise(type, amount.ToInt64());
}
