/*
 * Reads a text from front to back, one tag or one character at a time. A tag that is understood
 * changes the stacks of open colours and sizes and leaves no character; each character is stored
 * with the values then on top.
 */
#include "engine/ui/text/RichText.h"

#include "engine/ui/text/Utf8.h"

#include <array>
#include <charconv>

namespace tess {
namespace {

/// The values of the open tags of one kind. Tags nested deeper than any real text are counted but have no effect.
template <class T>
class TagStack {
public:
    bool open(const std::optional<T>& value) {
        // Slot 0 stays empty and stands for the text's own value, which leaves seven usable
        // levels. An eighth tag only raises the depth, so that its closing tag does not end the
        // seventh.
        if (value && ++depth_ < values_.size())
            values_[depth_] = value;
        return value.has_value();
    }

    bool close() {
        depth_ -= depth_ > 0;
        return true;
    }

    const std::optional<T>& top() const { return values_[std::min(depth_, values_.size() - 1)]; }

private:
    std::array<std::optional<T>, 8> values_;
    std::size_t depth_ = 0;
};

// The whole text must be one positive integer: "24" is read, "24px" and "1.5" are not.
std::optional<float> parseSize(std::string_view text) {
    int size = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), size);
    if (read.ec != std::errc() || read.ptr != text.data() + text.size() || size <= 0)
        return std::nullopt;
    return static_cast<float>(size);
}

struct OpenTags {
    TagStack<Color> colors;
    TagStack<float> sizes;

    bool follow(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        constexpr std::string_view kSize = "size=";
        if (tag.starts_with(kColor))
            return colors.open(Color::fromHtml(tag.substr(kColor.size())));
        if (tag.starts_with(kSize))
            return sizes.open(parseSize(tag.substr(kSize.size())));
        if (tag == "/color")
            return colors.close();
        if (tag == "/size")
            return sizes.close();
        return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }
};

} // namespace

void parseRichText(std::string_view text, bool tags, std::vector<StyledCharacter>& out) {
    OpenTags open;
    while (!text.empty()) {
        const std::size_t end = tags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        // A refused tag gives up only its '<' as text, and reading resumes right after it. In "<3
        // <b>" the first try is "3 <b", and the real tag is still found later.
        if (end != std::string_view::npos && open.follow(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
            continue;
        }
        const char32_t code = utf8::take(text);
        if (code != '\r')
            out.push_back({code == '\t' ? U' ' : code, open.colors.top(), open.sizes.top().value_or(0)});
    }
}

} // namespace tess
