#pragma once

#include "config/BigInt.h"
#include "config/Members.h"
#include "economy/save/nrbf/Reader.h"
#include "economy/save/nrbf/Types.h"
#include "economy/save/nrbf/Writer.h"

#include <bit>
#include <optional>

namespace tess::nrbf {

/// How a C++ type stands in a stream: its `type()`, how to `write` it as a member or element, and how to `read` one.
template <class T>
struct Form;

/// Specialise this with the name of each enumeration that is saved.
template <class Enum>
constexpr std::string_view kEnumName{};

template <class T>
void write(Writer& out, const T& value) {
    Form<T>::write(out, value);
}

template <class T>
T read(Reader& in, const Value& value) {
    return Form<T>::read(in, value);
}

template <class T, class Bits, Primitive Kind>
struct PrimitiveForm {
    static Type type() { return primitiveType(Kind); }
    static void write(Writer& out, T value) { out.primitive(Kind, std::bit_cast<Bits>(value)); }
    static T read(Reader&, const Value& value) {
        return std::bit_cast<T>(static_cast<Bits>(Reader::primitive(value, Kind)));
    }
};

// clang-format off
template <> struct Form<bool> : PrimitiveForm<bool, bool, Primitive::Boolean> {};
template <> struct Form<std::int32_t> : PrimitiveForm<std::int32_t, std::uint32_t, Primitive::Int32> {};
template <> struct Form<std::int64_t> : PrimitiveForm<std::int64_t, std::uint64_t, Primitive::Int64> {};
template <> struct Form<float> : PrimitiveForm<float, std::uint32_t, Primitive::Single> {};
// clang-format on

/// A null text reads as an empty one.
template <>
struct Form<std::string> {
    static Type type() { return stringType(); }
    static void write(Writer& out, const std::string& text) { out.string(text); }
    static std::string read(Reader& in, const Value& value) {
        return value.isNull() ? "" : std::string(in.string(value));
    }
};

template <>
struct Form<BigInt> {
    static Type type() { return bigIntegerLayout().type; }
    static void write(Writer& out, const BigInt& number);
    static BigInt read(Reader& in, const Value& value);
};

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
struct Form<T> {
    static_assert(!kEnumName<T>.empty(), "a saved enumeration needs a kEnumName");

    static const Layout& layout() {
        static const Layout layout = enumLayout(kEnumName<T>);
        return layout;
    }
    static Type type() { return layout().type; }

    static void write(Writer& out, T value) {
        out.beginInlineInstance(layout());
        nrbf::write(out, static_cast<std::int32_t>(value));
    }
    static T read(Reader& in, const Value& value) {
        return static_cast<T>(nrbf::read<std::int32_t>(in, in.instance(value, layout().type).member("value__")));
    }
};

/// A record held by value is written inline. Members are found by name: each must be there, and others are ignored.
template <Record T>
struct Form<T> {
    static const Layout& layout() {
        static const Layout layout = [] {
            Layout made{type(), {}};
            const T blank{};
            forEachMember(blank, [&]<class M>(std::string_view name, const M&) {
                made.members.push_back({name, Form<M>::type()});
            });
            return made;
        }();
        return layout;
    }
    static Type type() { return gameType(T::kRecordName); }

    static void writeMembers(Writer& out, const T& record) {
        forEachMember(record, [&](std::string_view, const auto& member) { nrbf::write(out, member); });
    }
    static void writeObject(Writer& out, const T& record, std::int32_t id) {
        out.beginInstance(layout(), id);
        writeMembers(out, record);
    }
    static void write(Writer& out, const T& record) {
        out.beginInlineInstance(layout());
        writeMembers(out, record);
    }

    static void readMembers(Reader& in, const Object& object, T& record) {
        std::size_t index = 0;
        forEachMember(record, [&]<class M>(std::string_view name, M& member) {
            member = nrbf::read<M>(in, object.member(name, index++));
        });
    }
    static T read(Reader& in, const Value& value) {
        T record{};
        readMembers(in, in.instance(value, layout().type), record);
        return record;
    }
};

/// A shared record is written once however many hold it, and read back as one.
template <Record T>
struct Form<Shared<T>> {
    static Type type() { return Form<T>::type(); }

    static void write(Writer& out, const Shared<T>& record) {
        if (record)
            out.sharedReference(record.get(), [&](std::int32_t id) { Form<T>::writeObject(out, *record, id); });
        else
            out.null();
    }
    static Shared<T> read(Reader& in, const Value& value) {
        if (value.isNull())
            return nullptr;
        // An object has one class name, so whatever was built from it before is a T.
        const Object& object = in.instance(value, Form<T>::layout().type);
        std::shared_ptr<void>& built = in.built(object);
        if (!built) {
            auto record = std::make_shared<T>();
            Form<T>::readMembers(in, object, *record);
            built = std::move(record);
        }
        return std::static_pointer_cast<T>(built);
    }
};

template <class T>
struct Form<std::optional<T>> {
    static Type type() { return Form<T>::type(); }

    static void write(Writer& out, const std::optional<T>& value) { value ? nrbf::write(out, *value) : out.null(); }
    static std::optional<T> read(Reader& in, const Value& value) {
        return value.isNull() ? std::nullopt : std::optional(nrbf::read<T>(in, value));
    }
};

} // namespace tess::nrbf
