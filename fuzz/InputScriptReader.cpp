// The input-script reader: any bytes either read as actions or stop with an error on a line
// that exists, and what reads is within the documented ranges.
#include "content/script/InputScript.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const content::script::ParsedScript parsed = content::script::ParseScript(text);
    int lines = 1;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    if (parsed.error &&
        (parsed.error->line < 1 || parsed.error->line > lines || parsed.error->message.empty())) {
        std::abort();
    }
    for (const content::script::ScriptAction& a : parsed.actions) {
        const bool ok = a.line >= 1 && a.line <= lines && a.milliseconds >= 0 &&
                        a.milliseconds <= 86'400'000 && std::isfinite(a.point.x) &&
                        std::isfinite(a.point.y) && a.point.x >= 0 && a.point.y >= 0 && a.row >= 0 &&
                        a.column >= 0 &&
                        (a.kind != content::script::ScriptAction::Kind::Button || !a.label.empty());
        if (!ok) {
            std::abort();
        }
    }
    return 0;
}
