/*
 * Carries one member between memory and the visitor, with the same code for saving and loading.
 * VisitField at the end is the entry point: it picks a branch at compile time from the member's
 * type, and containers, pointers and optionals call it again for what they hold. IsLoading decides
 * the direction where the two differ. On loading, an absent member returns false before anything
 * is assigned, so it keeps its value, while a stored null empties a pointer or optional. Each
 * Begin that succeeds is matched by its End, unless an exception ends the visit.
 */
#pragma once

// How each kind of member is visited. Included by FieldVisitor.h; to teach the visitor a new type either
// give the type a member `bool VisitField(FieldVisitor& v, std::string_view name)` (the reactive values do)
// or specialise FieldTraits<T> with `static bool Visit(FieldVisitor&, std::string_view, T&)` (weak handles
// and asset references do). Every visit returns whether the member was stored (saving: written; loading:
// present), so a reactive value sets itself only when the file holds it.

#include <charconv>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/DemangledName.h"
#include "engine/reflect/FieldError.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"
#include "engine/reflect/TypeRegistry.h"

namespace bw::engine {

// Left empty on purpose: without a Visit here, HasTraits is false for a type with no
// specialisation and VisitField goes on to its next branch.
template <class T>
struct FieldTraits {};

namespace fields {

template <class T>
concept HasTraits = requires(FieldVisitor& v, std::string_view name, T& value) {
    FieldTraits<T>::Visit(v, name, value);
};

template <class T>
concept SelfVisiting = requires(FieldVisitor& v, std::string_view name, T& value) {
    { value.VisitField(v, name) } -> std::convertible_to<bool>;
};

// Asks only that Fields can be called with the visitor; VisitField tries this last, so a type that
// also has traits or its own VisitField is not treated as a plain record.
template <class T>
concept Record = requires(FieldVisitor& v, T& value) {
    value.Fields(v);
};

// Goes through a 64-bit copy, so the visitor needs only two integer forms and the range is checked
// before narrowing. Loading 300 into a uint8_t finds 300 > 255 and throws, with the member still
// unchanged.
template <class I>
bool VisitInteger(FieldVisitor& v, std::string_view name, I& value) {
    if constexpr (std::is_signed_v<I>) {
        int64_t stored = value;
        if (!v.Value(name, stored)) return false;
        if (!v.IsLoading()) return true;
        if (stored < std::numeric_limits<I>::min() || stored > std::numeric_limits<I>::max()) {
            throw FieldError(v.FieldPath(name), "value " + std::to_string(stored) + " out of range");
        }
        value = static_cast<I>(stored);
    } else {
        uint64_t stored = value;
        if (!v.Value(name, stored)) return false;
        if (!v.IsLoading()) return true;
        if (stored > std::numeric_limits<I>::max()) {
            throw FieldError(v.FieldPath(name), "value " + std::to_string(stored) + " out of range");
        }
        value = static_cast<I>(stored);
    }
    return true;
}

// When BeginRecord returns false, Fields is not run and EndRecord must not be called, so the whole
// record keeps its current values.
template <class T>
bool VisitRecord(FieldVisitor& v, std::string_view name, T& value) {
    if (!v.BeginRecord(name)) return false;
    value.Fields(v);
    v.EndRecord();
    return true;
}

// A dictionary key of its own kind that gives its text form and is read back from it.
template <class K>
concept TextKey = requires(const K& key, const std::string& text) {
    { key.ToString() } -> std::convertible_to<std::string>;
    { K::Parse(text) } -> std::same_as<K>;
};

// Must stay the inverse of ParseKey, branch for branch, or saved dictionaries would not load back
// with the same keys.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (TextKey<K>) {
        return key.ToString();
    } else {
        static_assert(std::is_integral_v<K>, "dictionary keys are texts, text keys or integers");
        return std::to_string(key);
    }
}

template <class K>
K ParseKey(FieldVisitor& v, std::string_view name, const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (TextKey<K>) {
        return K::Parse(text);
    } else {
        K key{};
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        // The whole text has to be the number: "12x" parses 12 but stops before the x, and an
        // empty text or one too large for K sets the error code. All of these throw.
        if (error != std::errc() || end != text.data() + text.size()) {
            throw FieldError(v.FieldPath(name), "key '" + text + "' is not a number");
        }
        return key;
    }
}

// A pointer member stored with its dynamic class in "$type", so that a base-class member can hold any
// registered derived class.
template <class T, class Pointer>
bool VisitPolymorphic(FieldVisitor& v, std::string_view name, Pointer& value) {
    if (!v.IsLoading()) {
        bool isNull = !value;
        if (isNull) return v.Null(name, isNull);
        // Looks up the dynamic class of the object, not T, so a derived object held through a base
        // pointer is saved under its own name.
        const TypeInfo* info = v.Types().TypeOf(*value);
        if (!info) {
            throw FieldError(v.FieldPath(name),
                             "class " + DemangledName(typeid(*value)) + " is not registered");
        }
        v.BeginRecord(name);
        std::string typeName = info->FullName();
        v.Value("$type", typeName);
        value->Fields(v);
        v.EndRecord();
        return true;
    }
    bool isNull = false;
    // False here means the member is absent, which leaves the current object alone; a stored null
    // is present and resets the pointer below.
    if (!v.Null(name, isNull)) return false;
    if (isNull) {
        value.reset();
        return true;
    }
    // Taken before the record is opened, so that the errors below name the pointer member itself.
    const std::string path = v.FieldPath(name);
    v.BeginRecord(name);
    std::string typeName;
    if (!v.Value("$type", typeName)) throw FieldError(path, "no \"$type\"");
    const TypeInfo* info = v.Types().Find(typeName);
    if (!info) throw FieldError(path, "unknown class '" + typeName + "'");
    // An existing object of the stored class is filled in place; any other is replaced.
    if (!value || v.Types().TypeOf(*value) != info) {
        // Checked before Create so that a class that can't be made and a class that isn't a T give
        // different messages. The old object is let go only once its replacement exists.
        if (!info->CanCreate()) throw FieldError(path, "class '" + typeName + "' cannot be created");
        auto created = v.Types().template Create<T>(typeName);
        if (!created) throw FieldError(path, "class '" + typeName + "' is not a " + DemangledName<T>());
        value = std::move(created);
    }
    value->Fields(v);
    v.EndRecord();
    return true;
}

// Types derived from IReflected take the route with "$type"; others are stored as the bare pointee
// under the same name, without a class. `make` is called only when loading a value into an empty
// pointer, so an existing object is filled in place and other owners of it see the loaded values.
template <class T, class Pointer, class Make>
bool VisitPointer(FieldVisitor& v, std::string_view name, Pointer& value, Make make) {
    if constexpr (std::is_base_of_v<IReflected, T>) {
        return VisitPolymorphic<T>(v, name, value);
    } else {
        bool isNull = !value;
        if (!v.IsLoading()) return isNull ? v.Null(name, isNull) : VisitField(v, name, *value);
        if (!v.Null(name, isNull)) return false;
        if (isNull) {
            value.reset();
            return true;
        }
        if (!value) value = make();
        return VisitField(v, name, *value);
    }
}

}  // namespace fields

template <class E>
struct FieldTraits<std::vector<E>> {
    static bool Visit(FieldVisitor& v, std::string_view name, std::vector<E>& list) {
        size_t count = list.size();
        // `count` goes in as the size when saving and comes back as the stored size when loading.
        if (!v.BeginList(name, count)) return false;
        if (v.IsLoading()) {
            // Clearing before resizing makes every element fresh: with 5 old elements and 3
            // stored, the 3 are newly made, and a member missing from a stored element gets its
            // default instead of a leftover value.
            list.clear();
            list.resize(count);
        }
        for (size_t i = 0; i < count; ++i) {
            // std::vector<bool> hands out proxies, which can't bind to the bool& that VisitField
            // takes, so each element goes through a local copy. Elements have no name of their
            // own, hence the empty one.
            if constexpr (std::is_same_v<E, bool>) {
                bool element = list[i];
                VisitField(v, {}, element);
                list[i] = element;
            } else {
                VisitField(v, {}, list[i]);
            }
        }
        v.EndList();
        return true;
    }
};

template <class K, class V, class C, class A>
struct FieldTraits<std::map<K, V, C, A>> {
    static bool Visit(FieldVisitor& v, std::string_view name, std::map<K, V, C, A>& dictionary) {
        std::vector<std::string> keys;
        if (!v.BeginDictionary(name, keys)) return false;
        if (v.IsLoading()) {
            dictionary.clear();
            // The key serves both as the name to visit and as the text to parse. Different texts
            // can give one integer key, as "1" and "01" do; the later one is then read into the
            // same entry.
            for (const auto& key : keys) VisitField(v, key, dictionary[fields::ParseKey<K>(v, key, key)]);
        } else {
            for (auto& entry : dictionary) {
                if constexpr (std::is_same_v<K, std::string>) {
                    VisitField(v, entry.first, entry.second);
                } else {
                    // The temporary text lives until this call returns, so the name viewing it
                    // stays valid during the visit.
                    VisitField(v, fields::KeyText(entry.first), entry.second);
                }
            }
        }
        v.EndDictionary();
        return true;
    }
};

// Stored as the bare value or null, with no wrapper. A value already held is filled in place, so
// its members that the file lacks stay as they are.
template <class T>
struct FieldTraits<std::optional<T>> {
    static bool Visit(FieldVisitor& v, std::string_view name, std::optional<T>& value) {
        bool isNull = !value.has_value();
        if (!v.IsLoading()) return isNull ? v.Null(name, isNull) : VisitField(v, name, *value);
        if (!v.Null(name, isNull)) return false;
        if (isNull) {
            value.reset();
            return true;
        }
        if (!value) value.emplace();
        return VisitField(v, name, *value);
    }
};

template <class T>
struct FieldTraits<std::unique_ptr<T>> {
    static bool Visit(FieldVisitor& v, std::string_view name, std::unique_ptr<T>& value) {
        return fields::VisitPointer<T>(v, name, value, [] {
            // Polymorphic members (often of an abstract base) are made from their "$type" instead.
            if constexpr (std::is_abstract_v<T>) {
                return std::unique_ptr<T>();
            } else {
                return std::make_unique<T>();
            }
        });
    }
};

// Each pointer writes its pointee in full and sharing is not recorded: two empty members loaded
// from what was one shared object end up with two separate objects.
template <class T>
struct FieldTraits<std::shared_ptr<T>> {
    static bool Visit(FieldVisitor& v, std::string_view name, std::shared_ptr<T>& value) {
        return fields::VisitPointer<T>(v, name, value, [] {
            // Polymorphic members (often of an abstract base) are made from their "$type" instead.
            if constexpr (std::is_abstract_v<T>) {
                return std::shared_ptr<T>();
            } else {
                return std::make_shared<T>();
            }
        });
    }
};

// Defined with the visitor (FieldVisitor.cpp), so that the date and time headers stay out of every record.
template <>
struct FieldTraits<DateTime> {
    static bool Visit(FieldVisitor& v, std::string_view name, DateTime& value);
};

// A time span as its constant text form, [-][d.]hh:mm:ss[.fffffff].
template <>
struct FieldTraits<TimeSpan> {
    static bool Visit(FieldVisitor& v, std::string_view name, TimeSpan& value);
};

// The order of the branches matters. Traits come first, so a specialisation overrides everything
// else, and bool comes before the integers because std::is_integral holds for it too.
template <class T>
bool VisitField(FieldVisitor& v, std::string_view name, T& value) {
    if constexpr (fields::HasTraits<T>) {
        return FieldTraits<T>::Visit(v, name, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return v.Value(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored as their number, so renumbering the enumerators changes what existing
        // data means.
        auto underlying = static_cast<std::underlying_type_t<T>>(value);
        if (!fields::VisitInteger(v, name, underlying)) return false;
        if (v.IsLoading()) value = static_cast<T>(underlying);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return fields::VisitInteger(v, name, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        // A float is widened to double for storage. Loading 1e39 into a float exceeds its maximum
        // of about 3.4e38, so the number is refused; an infinity is refused likewise.
        double stored = value;
        if (!v.Value(name, stored)) return false;
        if (!v.IsLoading()) return true;
        // A double beyond the member's range has no value of its type.
        if (stored > std::numeric_limits<T>::max() || stored < std::numeric_limits<T>::lowest()) {
            v.RefuseNumber(name, stored);
            // Counts as not stored, so the member keeps its value and a reactive value around it
            // does not set itself.
            return false;
        }
        value = static_cast<T>(stored);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v.Value(name, value);
    } else if constexpr (fields::SelfVisiting<T>) {
        return value.VisitField(v, name);
    } else if constexpr (fields::Record<T>) {
        return fields::VisitRecord(v, name, value);
    } else {
        // The condition depends on T, so it fails only when a type reaches this branch, not
        // whenever the header is included.
        static_assert(sizeof(T) == 0,
                      "no way to visit this member: give it Fields, VisitField or FieldTraits");
    }
}

}  // namespace bw::engine
