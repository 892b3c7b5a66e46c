#pragma once

#include <utility>

#include "engine/reflect/FieldVisitor.h"

namespace bw {

// A record that carries an identifier.
template <class TId>
class IInfo {
public:
    virtual ~IInfo() = default;
    virtual const TId& Id() const = 0;
};

// A configuration record with a stored "id" (in this game an identifier entry, `const SomeId*`). Derived
// records list their own members after the id:
//     void Fields(engine::FieldVisitor& v) { Info::Fields(v); v("price", price); }
template <class TId>
class Info : public IInfo<TId> {
public:
    Info() = default;
    explicit Info(TId id) : id(std::move(id)) {}

    const TId& Id() const override { return id; }

    void Fields(engine::FieldVisitor& v) { v("id", id); }

protected:
    TId id{};
};

}  // namespace bw
