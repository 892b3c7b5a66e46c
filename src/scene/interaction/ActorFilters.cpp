/*
 * Combines actor filters into trees by negation, conjunction and disjunction. A question put to
 * the root descends through the sources and stops as soon as the answer is settled, while Children
 * exposes the same tree so that code outside can walk it.
 */
#include "scene/interaction/ActorFilters.h"

#include "engine/reflect/FieldVisitor.h"

namespace bw {

namespace {

// Drops empty entries, so a walker gets no null from here, and positions can differ from those in
// the list. The list keeps ownership.
std::vector<IActorFilter*> Present(const std::vector<std::unique_ptr<IActorFilter>>& entries) {
    std::vector<IActorFilter*> children;
    for (const auto& entry : entries) {
        if (entry) children.push_back(entry.get());
    }
    return children;
}

// Keeps empty entries visible: a filter that prints as "A" beside an empty entry under And reads
// "And[A|null]".
std::string Joined(const char* kind, const std::vector<std::unique_ptr<IActorFilter>>& entries) {
    std::string text = kind;
    text += '[';
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += '|';
        text += entries[i] ? entries[i]->ToString() : "null";
    }
    return text + "]";
}

}  // namespace

bool ActorNot::IsSatisfied(IActorView& actor) const {
    // Around an Or without entries this accepts everybody, since that Or accepts nobody.
    return !(src && src->IsSatisfied(actor));
}

std::vector<IActorFilter*> ActorNot::Children() const {
    if (!src) return {};
    return {src.get()};
}

std::string ActorNot::ToString() const {
    return "Not[" + (src ? src->ToString() : std::string("null")) + "]";
}

void ActorNot::Fields(engine::FieldVisitor& v) {
    v("src", src);
}

bool ActorAnd::IsSatisfied(IActorView& actor) const {
    for (const auto& entry : src) {
        if (entry && !entry->IsSatisfied(actor)) return false;
    }
    return true;
}

std::vector<IActorFilter*> ActorAnd::Children() const {
    return Present(src);
}

std::string ActorAnd::ToString() const {
    return Joined("And", src);
}

void ActorAnd::Fields(engine::FieldVisitor& v) {
    v("src", src);
}

bool ActorOr::IsSatisfied(IActorView& actor) const {
    for (const auto& entry : src) {
        if (entry && entry->IsSatisfied(actor)) return true;
    }
    return false;
}

std::vector<IActorFilter*> ActorOr::Children() const {
    return Present(src);
}

std::string ActorOr::ToString() const {
    return Joined("Or", src);
}

void ActorOr::Fields(engine::FieldVisitor& v) {
    v("src", src);
}

}  // namespace bw
