/*
 * Stores a glm vector as a list of exactly N numbers, with one routine for loading and saving. The
 * visitor's mode decides whether components are only handed out or also written back, and the
 * FieldTraits specialisations choose N.
 */
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/reflect/FieldError.h"
#include "engine/reflect/FieldVisitor.h"

namespace bw::engine {

// A glm vector as a stored list of its numbers: "Size": [200, 80].
template <int N>
struct VectorField {
    template <class V>
    static bool Visit(FieldVisitor& v, std::string_view name, V& value) {
        size_t count = N;
        // Taken before BeginList, since afterwards the path would be resolved inside the opened
        // list.
        const std::string path = v.FieldPath(name);
        if (!v.BeginList(name, count)) return false;
        if (count != N) {
            // Closes the list before throwing, so the visitor's nesting stays balanced.
            v.EndList();
            throw FieldError(path, "expected a list of " + std::to_string(N) + " numbers");
        }
        for (int i = 0; i < N; ++i) {
            double component = value[i];
            if (!v.Value("", component) || !v.IsLoading()) continue;
            // Checked before narrowing, as a double beyond float's range has no defined
            // conversion: 1e39 is refused and the component keeps its previous value. lowest() is
            // the most negative float, whereas min() is a tiny positive one.
            if (component > std::numeric_limits<float>::max() ||
                component < std::numeric_limits<float>::lowest()) {
                v.RefuseNumber("", component);
                continue;
            }
            value[i] = static_cast<float>(component);
        }
        v.EndList();
        return true;
    }
};

template <>
struct FieldTraits<glm::vec2> : VectorField<2> {};
template <>
struct FieldTraits<glm::vec3> : VectorField<3> {};
template <>
struct FieldTraits<glm::vec4> : VectorField<4> {};

}  // namespace bw::engine
