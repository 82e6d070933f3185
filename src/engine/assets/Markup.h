#pragma once

#include "engine/assets/ParseValue.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

/// A fault in an asset. Its text begins with the file and, where there is one, the line.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, int line, std::string_view message);
    AssetError(std::string_view file, std::string_view message);
};

/// An XML element that remembers where it was written, so that whoever reads it can say where it is wrong.
struct Markup {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// The root element of a document. Throws AssetError.
    static Markup parse(std::string_view xml, std::string_view file);

    /// The value of an attribute, or null.
    const std::string* find(std::string_view name) const;
    void set(std::string_view name, std::string value);
    void remove(std::string_view name);

    /// An attribute that must be there. Throws AssetError.
    template <class T = std::string>
    T get(std::string_view name) const {
        const std::string* value = find(name);
        if (!value)
            fail("<" + tag + "> needs the attribute " + std::string(name));
        T result{};
        blame(name, [&] { parseValue(*value, result); });
        return result;
    }

    /// An attribute that may be left out. Throws AssetError for a bad value.
    template <class T>
    T get(std::string_view name, T fallback) const {
        return find(name) ? get<T>(name) : fallback;
    }

    /// Runs a step of reading this element, and turns what it throws into an AssetError at this line.
    template <class Step>
    void blame(std::string_view subject, Step&& step) const {
        try {
            step();
        } catch (const AssetError&) {
            throw;
        } catch (const std::exception& error) {
            fail(std::string(subject) + ": " + error.what());
        }
    }

    [[noreturn]] void fail(std::string_view message) const;
};

} // namespace tess
