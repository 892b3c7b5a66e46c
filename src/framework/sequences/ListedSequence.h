#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/log/Log.h"
#include "engine/reflect/FieldVisitor.h"
#include "framework/infos/QualifiedTypeName.h"
#include "framework/math/ArithmeticProgression.h"
#include "framework/math/Extrapolation.h"
#include "framework/math/MathG.h"
#include "framework/sequences/ISequence.h"
#include "framework/sequences/SingleValueSequence.h"

namespace bw {

// Explicit values from a start index on, continued beyond both ends by its head and tail extrapolators.
// The extrapolators work in list positions and are fitted to the values only before the sequence is
// stored and after it is loaded; until then they keep their zero placeholders.
template <MathGElement T>
class ListedSequence final : public ISequence<T> {
    using M = MathG<T>;

public:
    int32_t startIndex = 0;
    std::vector<T> list;
    // Shared with clones, as stored records share them by reference.
    std::shared_ptr<ISequence<T>> head;
    std::shared_ptr<ISequence<T>> tail;

    ListedSequence() = default;
    ListedSequence(std::span<const T> values, Extrapolation headMode, Extrapolation tailMode)
        : list(values.begin(), values.end()),
          head(MakeExtrapolator(headMode)),
          tail(MakeExtrapolator(tailMode)) {}
    ListedSequence(std::span<const T> values, Extrapolation both) : ListedSequence(values, both, both) {}
    ListedSequence(std::initializer_list<T> values, Extrapolation both)
        : ListedSequence(std::span<const T>(values.begin(), values.size()), both, both) {}

    int32_t StartIndex() const { return startIndex; }
    std::span<const T> List() const { return list; }

    T operator[](int32_t index) const override {
        if (list.empty()) return T{};
        const int32_t p = MathG<int32_t>::Sub(index, startIndex);
        if (p < 0) {
            if (!RefreshHead(false)) return list.front();
            return (*head)[p];
        }
        if (p < Count()) return list[static_cast<size_t>(p)];
        if (!RefreshTail(false)) return list.back();
        return (*tail)[p];
    }

    // A list position (the start index is not added). The values must ascend.
    int32_t GetIndex(T value) const override {
        if (list.size() < 2) return 0;
        const auto found = std::lower_bound(list.begin(), list.end(), value);
        if (found != list.end() && *found == value) return static_cast<int32_t>(found - list.begin());
        if (value < list.front()) return RefreshHead(false) ? head->GetIndex(value) : 0;
        if (value > list.back()) return RefreshTail(false) ? tail->GetIndex(value) : Count() - 1;
        return static_cast<int32_t>(found - list.begin()) - 1;
    }

    T Sum(int32_t count) const override { return Sum(0, count); }

    // The count values from startIndex on.
    T Sum(int32_t from, int32_t count) const override {
        T total{};
        for (int32_t i = 0; i < count; ++i) total = M::Add(total, (*this)[MathG<int32_t>::Add(from, i)]);
        return total;
    }

    // Changes the listed values, not the extrapolators.
    ListedSequence& Shift(T delta) override {
        for (T& v : list) v = M::Add(v, delta);
        return *this;
    }
    ListedSequence& Scale(T ratio) override {
        for (T& v : list) v = M::Mul(v, ratio);
        return *this;
    }
    ListedSequence& ShiftIndex(int32_t delta) override {
        startIndex = MathG<int32_t>::Add(startIndex, delta);
        return *this;
    }

    std::unique_ptr<ISequence<T>> Clone() const override { return std::make_unique<ListedSequence>(*this); }

    // Storage hooks: both ends are fitted to the values before storing and after loading.
    void OnBeforeStore() { RefreshBoth(); }
    void OnAfterLoad() { RefreshBoth(); }

    // The extrapolators are stored with their kinds.
    void Fields(engine::FieldVisitor& v) override {
        if (!v.IsLoading()) OnBeforeStore();
        v("startIndex", startIndex);
        v("list", list);
        v("head", head);
        v("tail", tail);
        if (v.IsLoading()) OnAfterLoad();
    }

private:
    static std::shared_ptr<ISequence<T>> MakeExtrapolator(Extrapolation mode) {
        switch (mode) {
            case Extrapolation::Linear:
                return std::make_shared<ArithmeticProgression<T>>(T{}, T{});
            case Extrapolation::Clamp:
                return std::make_shared<SingleValueSequence<T>>(T{});
        }
        return nullptr;
    }

    int32_t Count() const { return static_cast<int32_t>(list.size()); }

    void RefreshBoth() {
        RefreshHead(true);
        RefreshTail(true);
    }

    // True when the head can answer; a missing head or one of another kind is logged.
    bool RefreshHead(bool force) const {
        if (head && !force) return true;
        if (auto* constant = dynamic_cast<SingleValueSequence<T>*>(head.get())) {
            constant->value = list.empty() ? T{} : list.front();
            return true;
        }
        if (auto* progression = dynamic_cast<ArithmeticProgression<T>*>(head.get())) {
            if (list.size() >= 2) {
                progression->base = list[0];
                progression->delta = M::Sub(list[1], list[0]);
            } else {
                progression->base = list.empty() ? T{} : list[0];
                progression->delta = T{};
            }
            return true;
        }
        LogCannotExtrapolate("head", head.get());
        return false;
    }

    bool RefreshTail(bool force) const {
        if (tail && !force) return true;
        if (auto* constant = dynamic_cast<SingleValueSequence<T>*>(tail.get())) {
            constant->value = list.empty() ? T{} : list.back();
            return true;
        }
        if (auto* progression = dynamic_cast<ArithmeticProgression<T>*>(tail.get())) {
            const int32_t n = Count();
            if (n >= 2) {
                progression->SetDirection(n - 2, list[n - 2], n - 1, list[n - 1]);
            } else {
                progression->base = list.empty() ? T{} : list[0];
                progression->delta = T{};
            }
            return true;
        }
        LogCannotExtrapolate("tail", tail.get());
        return false;
    }

    void LogCannotExtrapolate(const char* end, const ISequence<T>* extrapolator) const {
        const std::string shown = extrapolator ? TypeName(typeid(*extrapolator)) : std::string();
        engine::Log::Error("Cannot extrapolate " + std::string(end) + " '" + shown + "' of " +
                           QualifiedTypeName<T>() + "[" + std::to_string(list.size()) + "]");
    }
};

using ListedDoubles = ListedSequence<double>;
using ListedFloats = ListedSequence<float>;
using ListedInts = ListedSequence<int32_t>;

}  // namespace bw
