#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tess {

class Attributes;
class Component;

/// What the engine knows of a class of components: how to make one, which per-frame calls it wants, its attributes.
class ComponentType {
public:
    /// The per-frame calls, each an index.
    enum Tick { FixedUpdate, Update, LateUpdate, TickCount };

    struct Traits {
        const std::type_info* info;
        std::unique_ptr<Component> (*create)();
        void (*describe)(Attributes&);
        bool wants[TickCount];
    };

    explicit ComponentType(const Traits& traits);
    ~ComponentType();

    std::string_view name() const { return name_; }
    bool wants(Tick tick) const { return traits_.wants[tick]; }
    std::unique_ptr<Component> create() const;
    const Attributes& attributes() const;

    /// The type that templates write as `tag`, or null.
    static const ComponentType* withTag(std::string_view tag);

    /// Use TESS_COMPONENT.
    bool registerAs(std::string_view tag) const;

private:
    Traits traits_;
    std::string name_;
    mutable std::unique_ptr<Attributes> attributes_;
};

} // namespace tess
