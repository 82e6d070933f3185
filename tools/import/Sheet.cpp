#include "import/Sheet.h"

#include <charconv>

namespace tess {

Cell Cell::typed(std::string text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    const bool isNumber = result.ec == std::errc{} && result.ptr == end;
    return {std::move(text), isNumber ? std::optional(number) : std::nullopt};
}

} // namespace tess
