#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/IReferenceField.h"
#include "engine/reflect/IReferenceResolver.h"

namespace bw::engine {

class DateTime;
class FieldVisitor;
class TimeSpan;
class TypeRegistry;

template <class T>
bool VisitField(FieldVisitor& v, std::string_view name, T& value);

// One walk over the stored members of a record, in either direction: a writer copies members out, a
// reader copies stored values in. Records list their members once, in `Fields`, with v("Name", member);
// the member's type picks how it is visited (FieldTraits.h): numbers, texts, records, lists, dictionaries,
// polymorphic pointers stored with "$type", references, and any type that visits itself.
//
// The primitives below are what a storage format implements. Names address members inside a record and
// keys inside a dictionary; inside a list they are ignored and elements follow one another.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    // True while reading stored values into members.
    virtual bool IsLoading() const = 0;
    // True for the one visitor of the game layer that walks a record to find its reactive members and
    // stores nothing (bw::ReactiveFieldCollector); members that are reactive report themselves to it.
    virtual bool IsCollecting() const { return false; }
    virtual const TypeRegistry& Types() const = 0;
    // The file being read or written, for references; nullptr where references cannot occur.
    virtual IReferenceResolver* References() { return nullptr; }
    // What is read or written, for log lines (a slot's name); empty when the caller did not say.
    virtual std::string_view Source() const { return {}; }

    // Loading: false (and the member unchanged) when the name is absent; a stored value of the wrong kind
    // throws FieldError.
    virtual bool Value(std::string_view name, bool& value) = 0;
    virtual bool Value(std::string_view name, int64_t& value) = 0;
    virtual bool Value(std::string_view name, uint64_t& value) = 0;
    virtual bool Value(std::string_view name, double& value) = 0;
    virtual bool Value(std::string_view name, std::string& value) = 0;
    // A date-time; by default stored as its round-trip text, which keeps its kind ("Z" for UTC, the
    // offset for a local time, nothing for an unspecified one). A text that is no date-time throws.
    virtual bool Value(std::string_view name, DateTime& value);

    // Saving: writes null when `isNull`, otherwise nothing (the caller writes the value). Loading: false
    // when absent; otherwise tells whether the stored value is null.
    virtual bool Null(std::string_view name, bool& isNull) = 0;

    // A nested record; loading: false when absent, and then nothing inside is visited and no End call
    // follows.
    virtual bool BeginRecord(std::string_view name) = 0;
    virtual void EndRecord() = 0;
    // A list; saving passes the element count, loading receives it.
    virtual bool BeginList(std::string_view name, size_t& count) = 0;
    virtual void EndList() = 0;
    // A dictionary; loading receives its keys in order. Saving passes none: each entry follows, visited under
    // its key, so that writing a large dictionary copies no keys.
    virtual bool BeginDictionary(std::string_view name, std::vector<std::string>& keys) = 0;
    virtual void EndDictionary() = 0;

    // The path of the member `name` from the visited root, for error messages ("Items[2].Price").
    virtual std::string FieldPath(std::string_view name) const = 0;

    // A reference stored as its target's path (null for none). Loading defers the binding to the file.
    bool Reference(std::string_view name, IReferenceField& field);

    // Loading: a stored number that its member cannot hold (not finite, beyond a float's range for a float,
    // below 0 inside a NonNegativeNumbers scope) is refused: the member keeps its value and the visit
    // returns false, as for an absent one. A reader of outside input logs it, naming what it reads and the
    // member; `name` is the member just visited.
    virtual void RefuseNumber(std::string_view name, double stored) {
        (void)name;
        (void)stored;
    }
    // Whether the numbers visited now are those of members that cannot be negative.
    bool NonNegativeOnly() const { return nonNegativeOnly; }

    // Returns whether the member was stored: written, or present in what is read.
    template <class T>
    bool operator()(std::string_view name, T& value) {
        return VisitField(*this, name, value);
    }

private:
    friend class NonNegativeNumbers;
    bool nonNegativeOnly = false;
};

// Around the visit of members that hold a count, a period, a level or a balance, none of which can be
// negative: `NonNegativeNumbers positive(v); v("Count", count);`.
class NonNegativeNumbers {
public:
    explicit NonNegativeNumbers(FieldVisitor& v) : v(v), before(v.nonNegativeOnly) {
        v.nonNegativeOnly = true;
    }
    ~NonNegativeNumbers() { v.nonNegativeOnly = before; }
    NonNegativeNumbers(const NonNegativeNumbers&) = delete;
    NonNegativeNumbers& operator=(const NonNegativeNumbers&) = delete;

private:
    FieldVisitor& v;
    bool before;
};

}  // namespace bw::engine

#include "engine/reflect/FieldTraits.h"
