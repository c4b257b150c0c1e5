// The reader of the stored game-data document. Any input either reads or is refused with
// an exception; what reads must write a text that reads back and writes the same again.
#include "game/framework/data/GameData.h"
#include "game/framework/utilities/JsonHelper.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string written;
    try {
        written = JsonHelper::ToJson(JsonHelper::FromJson<GameData>(text));
    } catch (const std::exception&) {
        return 0;
    }
    // Not caught: a written text that fails to read back is a fault.
    std::string again = JsonHelper::ToJson(JsonHelper::FromJson<GameData>(written));
    if (again != written) {
        __builtin_trap();
    }
    return 0;
}
