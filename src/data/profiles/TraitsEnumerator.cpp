/*
 * Implements the composite and random nodes of the trait tree. Enumerate recurses through the
 * children and draws at each random node, while EnumerateAll visits every child without drawing.
 */
#include "data/profiles/TraitsEnumerator.h"

namespace bw {
namespace {

void Append(ITraitsEnumerator::TraitIds& to, const ITraitsEnumerator::TraitIds& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

ITraitsEnumerator::TraitIds AllTraits::Enumerate() const {
    TraitIds ids;
    for (const auto& child : traits) {
        if (child) Append(ids, child->Enumerate());
    }
    return ids;
}

ITraitsEnumerator::TraitIds AllTraits::EnumerateAll() const {
    TraitIds ids;
    for (const auto& child : traits) {
        if (child) Append(ids, child->EnumerateAll());
    }
    return ids;
}

ITraitsEnumerator::TraitIds AnyListedTraits::Enumerate() const {
    TraitIds ids;
    // Pick returns pointers to the list's items, which are pointers themselves, hence the double
    // indirection.
    for (const TraitId* const* trait : Pick()) ids.push_back(*trait);
    return ids;
}

ITraitsEnumerator::TraitIds AnyTraits::Enumerate() const {
    TraitIds ids;
    for (const auto* child : Pick()) {
        // An empty child can be picked: it uses up one of the `count` picks and adds no traits.
        if (*child) Append(ids, (*child)->Enumerate());
    }
    return ids;
}

ITraitsEnumerator::TraitIds AnyTraits::EnumerateAll() const {
    TraitIds ids;
    for (const auto& child : Items()) {
        if (child) Append(ids, child->EnumerateAll());
    }
    return ids;
}

}  // namespace bw
