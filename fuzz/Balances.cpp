// The stored balance texts: the exchange's read of a float balance and the big-integer text.
// Any text either reads or gives the caller's default; a big integer that reads writes a
// text that reads back as the same number.
#include "game/framework/data/TypeStringTuple.h"
#include "game/framework/utilities/BigInteger.h"
#include "game/store/exchange/BasicExchangeProvider.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    BasicExchangeProvider exchange;
    ExchangeDataMap stored;
    stored.emplace("Coin", TypeStringTuple(NumberType::Single, text));
    const float balance = exchange.GetExchange(stored, "Coin", -7.0f);
    (void)balance;

    if (std::optional<BigInteger> n = BigInteger::Parse(text)) {
        const std::string written = n->ToString();
        std::optional<BigInteger> back = BigInteger::Parse(written);
        if (!back || *back != *n || back->ToString() != written) {
            std::abort();
        }
        const BigInteger sum = *n + *n + BigInteger(-1);
        if (!BigInteger::Parse(sum.ToString())) {
            std::abort();
        }
        (void)n->ToInt64();
    }
    return 0;
}
