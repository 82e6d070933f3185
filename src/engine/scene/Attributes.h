#pragma once

#include "engine/assets/ParseValue.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tess {

struct Markup;

/// While a tree is cloned: the copy of an object inside the tree, or the object itself when it lies outside.
using Remap = std::function<Object*(Object*)>;

/// The members of a component class that templates set, clips animate and cloning copies. A class lists them once:
///
///     void Spinner::describe(Attributes& attributes) {
///         attributes.add("speed", &Spinner::speed_);
///         attributes.add("target", &Spinner::target_); // a Handle: written as a child path, remapped in a clone
///     }
///
/// A derived class with attributes of its own calls its base's describe first. Members that are not listed start
/// afresh in a clone.
class Attributes {
public:
    struct Attribute {
        std::string_view name;
        std::function<void(Component&, std::string_view)> read;
        std::function<void(const Component&, Component&, const Remap&)> copy;
        /// Set for numbers, vectors and colours, which a clip can blend.
        std::function<void(Component&, Vec4)> blend;
    };

    /// A member of any type that has a parseValue, a Handle, or a vector of either.
    template <class Class, class Value>
    void add(std::string_view name, Value Class::*member) {
        addAccessed<Class, Value>(name, member,
                                  [member](Class& owner, Value value) { owner.*member = std::move(value); });
    }

    /// The same through a getter and a setter.
    template <class Class, class Result, class Parameter>
    void add(std::string_view name, Result (Class::*get)() const, void (Class::*set)(Parameter)) {
        addAccessed<Class, std::decay_t<Result>>(name, get, set);
    }

    /// An enumeration, written as one of a few words.
    template <class Class, class Enum>
    void choice(std::string_view name, Enum Class::*member,
                std::vector<std::pair<std::string_view, std::type_identity_t<Enum>>> words) {
        shorthand<Class>(name, [member, words](Class& owner, std::string_view text) {
            std::string expected = "one of";
            for (const auto& word : words) {
                if (word.first == text)
                    return void(owner.*member = word.second);
                expected.append(" ").append(word.first);
            }
            throwBadValue(text, expected);
        });
        copied(member);
    }

    /// An attribute that only templates have: it sets members that are listed in their own right.
    template <class Class>
    void shorthand(std::string_view name, std::function<void(Class&, std::string_view)> read) {
        list_.push_back(
            {name, [read](Component& owner, std::string_view text) { read(static_cast<Class&>(owner), text); }});
    }

    /// A member that cloning copies, but that has no attribute of its own.
    template <class Class, class Value>
    void copied(Value Class::*member) {
        list_.push_back({.copy = [member](const Component& from, Component& to, const Remap& remap) {
            static_cast<Class&>(to).*member = remapped(static_cast<const Class&>(from).*member, remap);
        }});
    }

    /// Hands the child elements of one tag to the component, which would otherwise be read as nodes or components.
    template <class Class>
    void element(std::string_view tag, std::function<void(Class&, const Markup&)> read) {
        elements_.push_back(
            {tag, [read](Component& owner, const Markup& markup) { read(static_cast<Class&>(owner), markup); }});
    }

    /// Another component that is added before this one where it is missing, and whose attributes may be written on
    /// this one's element.
    template <class Other>
    void needs() {
        needed_.push_back(&componentType<Other>());
    }

    using ElementReader = std::function<void(Component&, const Markup&)>;

    const std::vector<Attribute>& all() const { return list_; }
    const std::vector<const ComponentType*>& needed() const { return needed_; }
    const Attribute* find(std::string_view name) const;
    const ElementReader* findElement(std::string_view tag) const;

private:
    template <class Class, class Value, class Get, class Set>
    void addAccessed(std::string_view name, Get get, Set set) {
        Attribute& attribute = list_.emplace_back(Attribute{name});
        attribute.read = [set](Component& owner, std::string_view text) {
            Value value{};
            readValue(owner.node(), text, value);
            std::invoke(set, static_cast<Class&>(owner), std::move(value));
        };
        attribute.copy = [get, set](const Component& from, Component& to, const Remap& remap) {
            std::invoke(set, static_cast<Class&>(to),
                        remapped(std::invoke(get, static_cast<const Class&>(from)), remap));
        };
        if constexpr (requires(Value value) { fromChannels(Vec4(), value); })
            attribute.blend = [set](Component& owner, Vec4 channels) {
                Value value{};
                fromChannels(channels, value);
                std::invoke(set, static_cast<Class&>(owner), value);
            };
    }

    template <class Value>
    static void readValue(const Node& /*node*/, std::string_view text, Value& value) {
        parseValue(text, value);
    }
    template <class T>
    static void readValue(const Node& node, std::string_view path, Handle<T>& handle) {
        if constexpr (std::is_same_v<T, Node>)
            handle = node.child(path);
        else
            handle = node.child<T>(path);
    }
    template <class T>
    static void readValue(const Node& node, std::string_view paths, std::vector<Handle<T>>& handles) {
        for (const std::string_view path : splitList(paths, ","))
            readValue(node, path, handles.emplace_back());
    }

    template <class Value>
    static Value remapped(const Value& value, const Remap& /*remap*/) {
        return value;
    }
    template <class T>
    static Handle<T> remapped(const Handle<T>& handle, const Remap& remap) {
        return static_cast<T*>(remap(handle.get()));
    }
    template <class T>
    static std::vector<Handle<T>> remapped(const std::vector<Handle<T>>& handles, const Remap& remap) {
        std::vector<Handle<T>> copies = handles;
        for (Handle<T>& handle : copies)
            handle = remapped(handle, remap);
        return copies;
    }

    static void fromChannels(Vec4 channels, float& value) { value = channels.x; }
    static void fromChannels(Vec4 channels, Vec2& value) { value = channels; }
    static void fromChannels(Vec4 channels, Vec3& value) { value = channels; }
    static void fromChannels(Vec4 channels, Vec4& value) { value = channels; }
    static void fromChannels(Vec4 channels, Color& value) { value = Color::fromVec4(channels); }

    std::vector<Attribute> list_;
    std::vector<std::pair<std::string_view, ElementReader>> elements_;
    std::vector<const ComponentType*> needed_;
};

} // namespace tess
