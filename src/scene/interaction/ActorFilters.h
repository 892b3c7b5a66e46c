#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/interaction/IActorFilter.h"

namespace bw {

// A filter of one kind of actor: any other actor is refused without asking the typed test.
template <class TActor>
class ActorFilter : public IActorFilter {
public:
    bool IsSatisfied(IActorView& actor) const final {
        auto* typed = dynamic_cast<TActor*>(&actor);
        return typed != nullptr && IsSatisfied(*typed);
    }

protected:
    virtual bool IsSatisfied(TActor& actor) const = 0;
};

// The opposite of its source; an absent source is never satisfied, so its opposite always is.
class ActorNot final : public IActorFilter {
public:
    std::unique_ptr<IActorFilter> src;

    bool IsSatisfied(IActorView& actor) const override;
    std::vector<IActorFilter*> Children() const override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;
};

// Every entry satisfied; an absent entry counts as satisfied and no entries accept everybody.
class ActorAnd final : public IActorFilter {
public:
    std::vector<std::unique_ptr<IActorFilter>> src;

    bool IsSatisfied(IActorView& actor) const override;
    std::vector<IActorFilter*> Children() const override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;
};

// Some entry satisfied; an absent entry counts as not satisfied and no entries accept nobody.
class ActorOr final : public IActorFilter {
public:
    std::vector<std::unique_ptr<IActorFilter>> src;

    bool IsSatisfied(IActorView& actor) const override;
    std::vector<IActorFilter*> Children() const override;
    std::string ToString() const override;
    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace bw
