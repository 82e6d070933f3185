/*
 * Gives lists, pairs and dictionaries their forms in a stream, built from the forms of their
 * elements. Lists and dictionaries are written as referenced objects that in turn refer to an
 * array, while pairs stand inline in theirs. The values of an instance are written without names,
 * so each write must follow the member order of its layout; reading looks members up by name
 * instead.
 */
#pragma once

#include "config/Dictionary.h"
#include "economy/save/nrbf/Forms.h"

// A null collection reads as an empty one.
namespace tess::nrbf {

/// Writes a reference to an array of these elements.
template <class T, class Range>
void writeArray(Writer& out, const Range& elements) {
    out.reference([&](std::int32_t id) {
        static const Type element = Form<T>::type();
        out.beginArray(element, elements.size(), id);
        for (const auto& value : elements)
            Form<T>::write(out, value);
    });
}

/// A list: an array, which may have spare capacity, and the size in use. Flags are saved as a stack, whose top is last.
template <class T>
struct Form<std::vector<T>> {
    static const Layout& layout() {
        // Built once for each element type and kept for the whole run, so the returned reference
        // stays valid.
        static const Layout layout = (std::is_same_v<T, bool> ? stackLayout : listLayout)(Form<T>::type());
        return layout;
    }
    static Type type() { return layout().type; }

    static void write(Writer& out, const std::vector<T>& list) {
        out.reference([&](std::int32_t id) {
            const auto size = static_cast<std::int32_t>(list.size());
            const std::int32_t version = size;
            out.beginInstance(layout(), id);
            writeArray<T>(out, list);
            nrbf::write(out, size);
            nrbf::write(out, version);
        });
    }

    static std::vector<T> read(Reader& in, const Value& value) {
        if (value.isNull())
            return {};
        const Object& object = in.instance(value, layout().type);
        // The layout supplies the array's name, as lists and stacks have layouts of their own.
        // Slots beyond `_size` are dropped: 4 slots and a size of 3 give 3 elements.
        const std::span<const Value> elements = in.array(object.member(layout().members.front().name));
        const auto size = static_cast<std::size_t>(nrbf::read<std::int32_t>(in, object.member("_size", 1)));
        // A negative size becomes a huge unsigned number in the cast, and so fails this check too.
        if (size > elements.size())
            throw FormatError("a list is longer than its array");

        std::vector<T> list;
        list.reserve(size);
        for (const Value& element : elements.first(size))
            list.push_back(nrbf::read<T>(in, element));
        return list;
    }
};

template <class K, class V>
struct Form<std::pair<K, V>> {
    static const Layout& layout() {
        static const Layout layout = pairLayout(Form<K>::type(), Form<V>::type());
        return layout;
    }
    static Type type() { return layout().type; }

    static void write(Writer& out, const std::pair<K, V>& entry) {
        out.beginInlineInstance(layout());
        nrbf::write(out, entry.first);
        nrbf::write(out, entry.second);
    }
    static std::pair<K, V> read(Reader& in, const Value& value) {
        const Object& object = in.instance(value, layout().type);
        return {nrbf::read<K>(in, object.member("key")), nrbf::read<V>(in, object.member("value"))};
    }
};

/// Writes a reference to the one object that compares keys of this type.
template <class K>
void writeComparer(Writer& out) {
    // The address of this static serves as the comparer's identity. There is one for each key
    // type, so dictionaries with the same key type refer to one comparer in a stream.
    static const Layout layout = comparerLayout(Form<K>::type());
    out.sharedReference(&layout, [&](std::int32_t id) { out.beginInstance(layout, id); });
}

template <class K, class V>
struct Form<Dictionary<K, V>> {
    static const Layout& layout() {
        static const Layout layout = dictionaryLayout(Form<K>::type(), Form<V>::type());
        return layout;
    }
    static Type type() { return layout().type; }

    static void write(Writer& out, const Dictionary<K, V>& dictionary) {
        out.reference([&](std::int32_t id) {
            constexpr std::int32_t kSmallestHashSize = 3;
            const auto version = static_cast<std::int32_t>(dictionary.size());
            out.beginInstance(layout(), id);
            nrbf::write(out, version);
            writeComparer<K>(out);
            // An empty dictionary states 3, one of five entries states 5. Reading ignores this
            // number, the version and the comparer.
            nrbf::write(out, std::max(version, kSmallestHashSize));
            writeArray<std::pair<K, V>>(out, dictionary);
        });
    }

    static Dictionary<K, V> read(Reader& in, const Value& value) {
        // Other writers leave the pairs out of a dictionary that never held any.
        const Value* pairs = value.isNull() ? nullptr : in.instance(value, layout().type).findMember("KeyValuePairs");
        Dictionary<K, V> dictionary;
        // A null dictionary, one without the member and one whose pairs are null all come out
        // empty.
        if (pairs && !pairs->isNull()) {
            for (const Value& pair : in.array(*pairs)) {
                auto entry = nrbf::read<std::pair<K, V>>(in, pair);
                // Assigning by key lets a pair repeated in the stream replace the one before it.
                dictionary[entry.first] = std::move(entry.second);
            }
        }
        return dictionary;
    }
};

} // namespace tess::nrbf
