/*
 * Reads the number first, because the text is then moved away.
 */
#include "import/Sheet.h"

#include "platform/Parsing.h"

namespace tess {

Cell Cell::typed(std::string text) {
    const std::optional<double> number = exactNumber<double>(text);
    return {std::move(text), number};
}

} // namespace tess
