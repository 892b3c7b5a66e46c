#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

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
