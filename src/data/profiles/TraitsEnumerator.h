#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/profiles/TraitId.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/reflect/IReflected.h"
#include "foundation/ExtensionsList.h"

namespace bw {

// A node of a profile's trait selection tree: it either lists traits or picks among its items at random.
// Each node owns its children. A draw is made when Enumerate() is called; every call draws anew.
class ITraitsEnumerator : public engine::IReflected {
public:
    using TraitIds = std::vector<const TraitId*>;

    // The traits this node gives one patient, in order; random nodes draw with the shared generator.
    virtual TraitIds Enumerate() const = 0;
    // Every trait the node can ever give, in tree order, repeats kept.
    virtual TraitIds EnumerateAll() const = 0;
};

// The base of the two random kinds: `count` items of `traits`, all different positions of the list. One
// item is a uniform draw; more are the first `count` of a shuffled copy, so a node with fewer items gives
// all of them in random order.
template <class Item>
class AnyBase : public ITraitsEnumerator {
public:
    AnyBase() = default;
    AnyBase(int32_t count, std::vector<Item> traits) : count(count), traits(std::move(traits)) {}

    int32_t Count() const { return count; }

    void Fields(engine::FieldVisitor& v) override {
        v("count", count);
        v("traits", traits);
    }

protected:
    // The drawn items, in pick order.
    std::vector<const Item*> Pick() const {
        std::vector<const Item*> items;
        if (traits.empty()) return items;
        for (const Item& item : traits) items.push_back(&item);
        if (count == 1) return {ExtensionsList::GetRandom(items)};
        ExtensionsList::Shuffle(items);
        items.resize(std::min(items.size(), static_cast<size_t>(std::max(count, 0))));
        return items;
    }

    const std::vector<Item>& Items() const { return traits; }

private:
    int32_t count = 1;
    std::vector<Item> traits;
};

// One trait.
class OneTrait final : public ITraitsEnumerator {
public:
    OneTrait() = default;
    explicit OneTrait(const TraitId* trait) : trait(trait) {}

    TraitIds Enumerate() const override { return {trait}; }
    TraitIds EnumerateAll() const override { return {trait}; }
    void Fields(engine::FieldVisitor& v) override { v("trait", trait); }

private:
    const TraitId* trait = nullptr;
};

// Every listed trait, in order.
class AllListedTraits final : public ITraitsEnumerator {
public:
    AllListedTraits() = default;
    explicit AllListedTraits(TraitIds traits) : traits(std::move(traits)) {}

    TraitIds Enumerate() const override { return traits; }
    TraitIds EnumerateAll() const override { return traits; }
    void Fields(engine::FieldVisitor& v) override { v("traits", traits); }

private:
    TraitIds traits;
};

using TraitsEnumerators = std::vector<std::unique_ptr<ITraitsEnumerator>>;

// Every child's traits, child after child.
class AllTraits final : public ITraitsEnumerator {
public:
    AllTraits() = default;
    explicit AllTraits(TraitsEnumerators traits) : traits(std::move(traits)) {}

    TraitIds Enumerate() const override;
    TraitIds EnumerateAll() const override;
    void Fields(engine::FieldVisitor& v) override { v("traits", traits); }

private:
    TraitsEnumerators traits;
};

// A random pick among listed traits.
class AnyListedTraits final : public AnyBase<const TraitId*> {
public:
    using AnyBase::AnyBase;

    TraitIds Enumerate() const override;
    TraitIds EnumerateAll() const override { return Items(); }
};

// A random pick among child nodes; each picked child gives its own draw, in pick order.
class AnyTraits final : public AnyBase<std::unique_ptr<ITraitsEnumerator>> {
public:
    using AnyBase::AnyBase;

    TraitIds Enumerate() const override;
    TraitIds EnumerateAll() const override;
};

}  // namespace bw
