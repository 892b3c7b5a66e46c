#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/reflect/FieldVisitor.h"
#include "foundation/EventBase.h"
#include "foundation/IReactive.h"
#include "framework/math/MathG.h"
#include "framework/math/Multiplier.h"
#include "framework/sequences/ISequence.h"
#include "framework/sequences/SingleValueSequence.h"

namespace bw {

// Another sequence times the live product of a multiplier: its values follow every Set and Unset. Shift,
// ShiftIndex and Scale act on the source and return it. Factors never survive storage: after loading,
// the sequence gets a new empty multiplier.
template <MathGElement T>
class MultipliedSequence final : public ISequence<T>, public IReactive<> {
    using M = MathG<T>;

public:
    // Without a source until one is loaded.
    MultipliedSequence() : multiplier(std::make_shared<Multiplier<T>>()) {}
    // A new empty multiplier, so the sequence starts equal to its source.
    explicit MultipliedSequence(std::shared_ptr<ISequence<T>> source)
        : source(std::move(source)), multiplier(std::make_shared<Multiplier<T>>()) {}

    // Over the given source and multiplier, neither copied.
    static std::unique_ptr<MultipliedSequence> Create(std::shared_ptr<ISequence<T>> source,
                                                      std::shared_ptr<Multiplier<T>> multiplier) {
        auto sequence = std::make_unique<MultipliedSequence>(std::move(source));
        sequence->multiplier = std::move(multiplier);
        return sequence;
    }

    const std::shared_ptr<ISequence<T>>& Source() const { return source; }
    const std::shared_ptr<Multiplier<T>>& GetMultiplier() const { return multiplier; }

    T operator[](int32_t index) const override { return M::Mul((*source)[index], Factor()); }
    int32_t GetIndex(T value) const override { return source->GetIndex(M::Div(value, Factor())); }
    T Sum(int32_t count) const override { return M::Mul(source->Sum(count), Factor()); }
    T Sum(int32_t startIndex, int32_t count) const override {
        return M::Mul(source->Sum(startIndex, count), Factor());
    }
    ISequence<T>& Shift(T delta) override { return source->Shift(M::Div(delta, Factor())); }
    ISequence<T>& ShiftIndex(int32_t delta) override { return source->ShiftIndex(delta); }
    ISequence<T>& Scale(T ratio) override { return source->Scale(ratio); }
    // Shares the source and the multiplier.
    std::unique_ptr<ISequence<T>> Clone() const override { return Create(source, multiplier); }

    // The multiplier's change event.
    EventBase& OnChanged() override { return multiplier->OnChanged(); }

    // Storage hook: after loading, a new empty multiplier (listeners of the former one stay on it).
    void OnAfterLoad() { multiplier = std::make_shared<Multiplier<T>>(); }

    // The source is stored with its kind; the factors are not. Stored without a source, the sequence is
    // loaded over a constant 0, with an error.
    void Fields(engine::FieldVisitor& v) override {
        v("source", source);
        if (!v.IsLoading()) return;
        if (!source) {
            engine::Log::Error(v.FieldPath("source") + ": a multiplied sequence without a source");
            source = std::make_shared<SingleValueSequence<T>>(T{});
        }
        OnAfterLoad();
    }

private:
    T Factor() const { return multiplier->Value(); }

    std::shared_ptr<ISequence<T>> source;
    std::shared_ptr<Multiplier<T>> multiplier;
};

using MultipliedDoubles = MultipliedSequence<double>;
using MultipliedFloats = MultipliedSequence<float>;
using MultipliedInts = MultipliedSequence<int32_t>;

}  // namespace bw
