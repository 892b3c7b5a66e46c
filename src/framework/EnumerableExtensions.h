#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// Sequence queries that the standard ranges lack. All but ArgMin are lazy views: each enumeration
// (each begin()) has its own position and its own enumeration of the source, and a source held by
// reference is read afresh. Lvalue sources are held by reference, rvalues are moved in.
namespace bw {

namespace enumerable_detail {

template <class>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A mapper result that may hold nothing: an optional value or a pointer-like reference.
template <class R>
concept NullableResult = IsOptional<std::remove_cvref_t<R>>::value ||
    (!std::same_as<std::remove_cvref_t<R>, bool> && requires(const R& r) {
        static_cast<bool>(r);
        *r;
    });

// What a present result yields: the optional's value, or the (non-null) reference itself.
template <class R>
struct NullableYieldOf {
    using Type = R;
};
template <class T>
struct NullableYieldOf<std::optional<T>> {
    using Type = T;
};
template <class R>
using NullableYield = typename NullableYieldOf<std::remove_cvref_t<R>>::Type;

template <class R>
decltype(auto) UnwrapNullable(R&& result) {
    if constexpr (IsOptional<std::remove_cvref_t<R>>::value) {
        return *std::forward<R>(result);
    } else {
        return std::forward<R>(result);
    }
}

// The parameter list of a callable with one, non-template call operator.
template <class F>
struct CallableArgs : CallableArgs<decltype(&std::remove_cvref_t<F>::operator())> {};
template <class R, class... A>
struct CallableArgs<R (*)(A...)> {
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct CallableArgs<R (C::*)(A...) const> {
    using Args = std::tuple<A...>;
};
template <class C, class R, class... A>
struct CallableArgs<R (C::*)(A...)> {
    using Args = std::tuple<A...>;
};

template <class F>
concept HasPlainCallOperator = requires {
    typename CallableArgs<F>::Args;
};

template <class F, class E, bool = HasPlainCallOperator<F>>
struct TryingTarget {};
template <class F, class E>
requires(std::tuple_size_v<typename CallableArgs<F>::Args> == 2) struct TryingTarget<F, E, true> {
    using Out = std::tuple_element_t<1, typename CallableArgs<F>::Args>;
};

template <class Key>
bool KeyLess(const Key& lhs, const Key& rhs) {
    if constexpr (std::floating_point<Key>) {
        // A total order in which NaN sorts below every number and equals another NaN.
        if (std::isnan(lhs)) return !std::isnan(rhs);
        if (std::isnan(rhs)) return false;
    }
    return lhs < rhs;
}

}  // namespace enumerable_detail

// The four mapper kinds: each reports per element a result or no result.
// (src) -> std::optional<D>: a result when the optional holds one, which is yielded.
template <class M, class S>
concept NullableValueMapper = std::invocable<M&, S> &&
    enumerable_detail::IsOptional<std::remove_cvref_t<std::invoke_result_t<M&, S>>>::value;
// (src) -> pointer-like: a result when it is not null; the reference is yielded.
template <class M, class S>
concept NullableReferenceMapper = std::invocable<M&, S> && !NullableValueMapper<M, S> &&
                                  enumerable_detail::NullableResult<std::invoke_result_t<M&, S>>;
// (src, index) -> pointer-like, with the element's position in the source counted over every element.
template <class M, class S>
concept IndexedNullableReferenceMapper =
    std::invocable<M&, S, int32_t> && enumerable_detail::NullableResult<std::invoke_result_t<M&, S, int32_t>>;
// (src, D& dst) -> bool: a result when it returns true; dst is yielded.
template <class M, class S>
concept TryingMapper = requires {
    typename enumerable_detail::TryingTarget<M, S>::Out;
    requires std::is_lvalue_reference_v<typename enumerable_detail::TryingTarget<M, S>::Out>;
    requires !std::is_const_v<std::remove_reference_t<typename enumerable_detail::TryingTarget<M, S>::Out>>;
    requires std::is_invocable_r_v<bool, M&, S, typename enumerable_detail::TryingTarget<M, S>::Out>;
};

namespace enumerable_detail {

// Calls one mapper kind and returns what it yields, or nothing.
template <class M, class S>
struct MapperCall;

template <class M, class S>
requires NullableValueMapper<M, S> || NullableReferenceMapper<M, S>
struct MapperCall<M, S> {
    using Result = NullableYield<std::invoke_result_t<M&, S>>;
    static std::optional<Result> Map(M& mapper, S src, int32_t) {
        auto result = mapper(std::forward<S>(src));
        if (!static_cast<bool>(result)) return std::nullopt;
        return std::optional<Result>(UnwrapNullable(std::move(result)));
    }
};

template <class M, class S>
requires IndexedNullableReferenceMapper<M, S> &&
    (!NullableReferenceMapper<M, S>)&&(!NullableValueMapper<M, S>)struct MapperCall<M, S> {
    using Result = NullableYield<std::invoke_result_t<M&, S, int32_t>>;
    static std::optional<Result> Map(M& mapper, S src, int32_t index) {
        auto result = mapper(std::forward<S>(src), index);
        if (!static_cast<bool>(result)) return std::nullopt;
        return std::optional<Result>(UnwrapNullable(std::move(result)));
    }
};

template <class M, class S>
requires TryingMapper<M, S>
struct MapperCall<M, S> {
    using Result = std::remove_cvref_t<typename TryingTarget<M, S>::Out>;
    static std::optional<Result> Map(M& mapper, S src, int32_t) {
        Result dst{};
        if (!mapper(std::forward<S>(src), dst)) return std::nullopt;
        return std::optional<Result>(std::move(dst));
    }
};

// SelectWhere and SelectWhile: map each element exactly once per enumeration; leave out elements
// without a result (SelectWhere) or end at the first of them (SelectWhile).
template <std::ranges::view V, class M, bool stopAtFirstMiss>
class MappingView : public std::ranges::view_interface<MappingView<V, M, stopAtFirstMiss>> {
    using Call = MapperCall<M, std::ranges::range_reference_t<V>>;

public:
    using Result = typename Call::Result;

    MappingView() = default;
    MappingView(V base, M mapper) : base(std::move(base)), mapper(std::make_shared<M>(std::move(mapper))) {}

    class Iterator {
    public:
        using value_type = Result;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(V* base, std::shared_ptr<M> mapper)
            : mapper(std::move(mapper)), current(std::ranges::begin(*base)), end(std::ranges::end(*base)) {}

        const Result& operator*() const {
            Resolve();
            return *value;
        }
        Iterator& operator++() {
            Resolve();
            pending = true;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const {
            Resolve();
            return !value.has_value();
        }

    private:
        // The next result is looked for only when it is asked for, so a consumer that stops after an
        // element (a take of a prefix) never maps the element after it.
        void Resolve() const {
            if (!pending) return;
            pending = false;
            value.reset();
            while (current != end) {
                auto mapped = Call::Map(*mapper, *current, index);
                ++current;
                ++index;
                if (mapped) {
                    value = std::move(mapped);
                    return;
                }
                if constexpr (stopAtFirstMiss) {
                    current = end;
                    return;
                }
            }
        }

        std::shared_ptr<M> mapper;
        mutable std::ranges::iterator_t<V> current{};
        std::ranges::sentinel_t<V> end{};
        mutable int32_t index = 0;
        mutable std::optional<Result> value;
        mutable bool pending = true;
    };

    Iterator begin() { return Iterator(&base, mapper); }
    std::default_sentinel_t end() const { return {}; }

private:
    V base;
    std::shared_ptr<M> mapper;
};

// Repeat: each pass starts a new enumeration of the source.
template <std::ranges::view V>
class RepeatView : public std::ranges::view_interface<RepeatView<V>> {
public:
    RepeatView() = default;
    RepeatView(V base, int32_t repeatsCount) : base(std::move(base)), repeatsCount(repeatsCount) {}

    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<V>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(V* base, int32_t passes) : base(base), passes(passes) {}

        std::ranges::range_reference_t<V> operator*() const {
            Resolve();
            return *current;
        }
        Iterator& operator++() {
            Resolve();
            ++current;
            passEndPossible = true;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const {
            Resolve();
            return done;
        }

    private:
        // The next pass starts only when the element after the end of a pass is asked for.
        void Resolve() const {
            if (started && !passEndPossible) return;
            if (!started || current == end) StartPassWithElements();
            started = true;
            passEndPossible = false;
        }

        // Starts passes until one has an element or the count runs out. An endless repetition whose
        // pass comes out empty ends there instead of spinning for ever: a source that gives nothing
        // on a pass is taken as empty.
        void StartPassWithElements() const {
            while (true) {
                if (passes == 0) {
                    done = true;
                    return;
                }
                if (passes > 0) --passes;
                current = std::ranges::begin(*base);
                end = std::ranges::end(*base);
                if (current != end) return;
                if (passes < 0) {
                    done = true;
                    return;
                }
            }
        }

        V* base = nullptr;
        mutable int32_t passes = 0;
        mutable std::ranges::iterator_t<V> current{};
        mutable std::ranges::sentinel_t<V> end{};
        mutable bool done = false;
        mutable bool started = false;
        mutable bool passEndPossible = false;
    };

    Iterator begin() { return Iterator(&base, repeatsCount); }
    std::default_sentinel_t end() const { return {}; }

private:
    V base;
    int32_t repeatsCount = -1;
};

// Randomize: a new order on every enumeration, from the generator made for this call.
template <std::ranges::view V>
class RandomizeView : public std::ranges::view_interface<RandomizeView<V>> {
public:
    using Element = std::ranges::range_value_t<V>;

    RandomizeView() = default;
    RandomizeView(V base, uint64_t seed)
        : base(std::move(base)), generator(std::make_shared<std::mt19937_64>(seed)) {}

    class Iterator {
    public:
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<const std::vector<Element>> items) : items(std::move(items)) {}

        const Element& operator*() const { return (*items)[position]; }
        Iterator& operator++() {
            ++position;
            return *this;
        }
        void operator++(int) { ++position; }
        bool operator==(std::default_sentinel_t) const { return !items || position >= items->size(); }

    private:
        std::shared_ptr<const std::vector<Element>> items;
        size_t position = 0;
    };

    // Reads the whole source, then shuffles it with Fisher-Yates, which gives every order the same
    // chance (a sort by random keys would favour the source order whenever two keys tie).
    Iterator begin() {
        auto items = std::make_shared<std::vector<Element>>();
        for (auto&& element : base) items->push_back(element);
        for (size_t i = items->size(); i > 1; --i) {
            const size_t j = std::uniform_int_distribution<size_t>(0, i - 1)(*generator);
            std::swap((*items)[i - 1], (*items)[j]);
        }
        return Iterator(std::move(items));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    V base;
    std::shared_ptr<std::mt19937_64> generator;
};

}  // namespace enumerable_detail

template <std::ranges::viewable_range R, class M>
requires NullableValueMapper<M, std::ranges::range_reference_t<R>> ||
    NullableReferenceMapper<M, std::ranges::range_reference_t<R>> ||
    IndexedNullableReferenceMapper<M, std::ranges::range_reference_t<R>> ||
    TryingMapper<M, std::ranges::range_reference_t<R>>
auto SelectWhere(R&& src, M mapper) {
    return enumerable_detail::MappingView<std::views::all_t<R>, M, false>(
        std::views::all(std::forward<R>(src)), std::move(mapper));
}

template <std::ranges::viewable_range R, class M>
requires NullableValueMapper<M, std::ranges::range_reference_t<R>> ||
    NullableReferenceMapper<M, std::ranges::range_reference_t<R>>
auto SelectWhile(R&& src, M mapper) {
    return enumerable_detail::MappingView<std::views::all_t<R>, M, true>(
        std::views::all(std::forward<R>(src)), std::move(mapper));
}

// n passes over the source; 0 gives nothing; a negative count repeats without end (take a prefix).
template <std::ranges::viewable_range R>
auto Repeat(R&& src, int32_t repeatsCount = -1) {
    return enumerable_detail::RepeatView<std::views::all_t<R>>(std::views::all(std::forward<R>(src)),
                                                               repeatsCount);
}

// The element with the smallest key; equal keys keep the earlier element. Reads the source once.
template <std::ranges::input_range R, class F>
requires std::invocable<F&, std::ranges::range_reference_t<R>> std::ranges::range_value_t<R> ArgMin(
    R&& src, F getComparable) {
    auto it = std::ranges::begin(src);
    const auto end = std::ranges::end(src);
    if (it == end) throw std::out_of_range("Enumerable is empty.");
    std::ranges::range_value_t<R> best = *it;
    auto bestKey = getComparable(best);
    for (++it; it != end; ++it) {
        auto key = getComparable(*it);
        if (enumerable_detail::KeyLess(key, bestKey)) {
            best = *it;
            bestKey = std::move(key);
        }
    }
    return best;
}

// The elements in a new random order on every enumeration. The call's own generator is seeded from
// the engine's shared one, so a seeded run is reproducible.
template <std::ranges::viewable_range R>
auto Randomize(R&& target) {
    return enumerable_detail::RandomizeView<std::views::all_t<R>>(std::views::all(std::forward<R>(target)),
                                                                  engine::Random::Engine()());
}

}  // namespace bw
