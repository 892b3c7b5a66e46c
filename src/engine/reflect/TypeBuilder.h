#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/reflect/MemberBinding.h"
#include "engine/reflect/TypeInfo.h"

namespace bw::engine {

// Declares what a registered class is: registry.Register<T>("Game.Logic.T").Base<B>().Interface<I>().
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "not a base of the registered class");
        info.bases.emplace_back(typeid(B));
        return *this;
    }

    template <class I>
    TypeBuilder& Interface() {
        static_assert(std::is_base_of_v<I, T> && !std::is_same_v<I, T>, "not an interface of the class");
        info.interfaces.emplace_back(typeid(I));
        return *this;
    }

    // A method that graphs call by name; `names` names its parameters in order ("arg0"... otherwise).
    // Registering several methods under one name gives overloads.
    template <class R, class... A>
    TypeBuilder& Method(std::string name, R (T::*method)(A...), std::vector<std::string> names = {}) {
        info.methods.push_back(detail::BindMethod<T, R, A...>(std::move(name), method, std::move(names)));
        return *this;
    }
    template <class R, class... A>
    TypeBuilder& Method(std::string name, R (T::*method)(A...) const, std::vector<std::string> names = {}) {
        info.methods.push_back(detail::BindMethod<T, R, A...>(std::move(name), method, std::move(names)));
        return *this;
    }

    // A property read and written through a member.
    template <class V>
    requires(!std::is_function_v<V>) TypeBuilder& Property(std::string name, V T::*member) {
        info.properties.push_back({std::move(name), typeid(V),
                                   [member](IReflected& o) { return std::any(dynamic_cast<T&>(o).*member); },
                                   [member](IReflected& o, const std::any& v) {
                                       dynamic_cast<T&>(o).*member = std::any_cast<const V&>(v);
                                   }});
        return *this;
    }
    // A property read through a getter and, when `set` is given, written through a setter.
    template <class G, class S = G>
    TypeBuilder& Property(std::string name, G (T::*get)() const, void (T::*set)(S) = nullptr) {
        using V = std::decay_t<G>;
        PropertyInfo property{std::move(name),
                              typeid(V),
                              [get](IReflected& o) { return std::any(V((dynamic_cast<T&>(o).*get)())); },
                              {}};
        if (set) {
            property.set = [set](IReflected& o, const std::any& v) {
                (dynamic_cast<T&>(o).*set)(std::any_cast<const V&>(v));
            };
        }
        info.properties.push_back(std::move(property));
        return *this;
    }

    // The module that defines the class, where its full name does not tell it.
    TypeBuilder& Module(std::string name) {
        info.module = std::move(name);
        return *this;
    }

    const TypeInfo& Info() const { return info; }

private:
    TypeInfo& info;
};

}  // namespace bw::engine
