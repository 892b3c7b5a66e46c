#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <ranges>
#include <stdexcept>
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
inline constexpr bool IsOptional = false;
template <class T>
inline constexpr bool IsOptional<std::optional<T>> = true;

}  // namespace enumerable_detail

// The one mapper form: an element to an optional result; elements without a result are left out (or,
// for SelectWhile, end the sequence). A reference result is an optional pointer.
template <class M, class S>
concept OptionalMapper = std::regular_invocable<const M&, S> &&
    enumerable_detail::IsOptional<std::remove_cvref_t<std::invoke_result_t<const M&, S>>>;

namespace enumerable_detail {

// Each element mapped exactly once per enumeration, as a view of optional results: the join keeps the
// current element's one-element view, so the filters after it read the result without mapping again.
template <class R, class M>
auto Mapped(R&& src, M mapper) {
    return std::views::all(std::forward<R>(src)) |
           std::views::transform([mapper = std::move(mapper)](auto&& element) {
               return std::views::single(std::invoke(mapper, std::forward<decltype(element)>(element)));
           }) |
           std::views::join;
}

inline constexpr auto HasResult = [](const auto& result) { return result.has_value(); };
inline constexpr auto Result = [](auto& result) -> decltype(auto) { return *result; };

// Builds a pipeline of standard views over the source anew for every enumeration: the join keeps its
// current element in the view itself, which two enumerations in progress at once must not share.
template <std::ranges::view V, class Build>
class PerEnumerationView : public std::ranges::view_interface<PerEnumerationView<V, Build>> {
    using Pipeline = std::invoke_result_t<const Build&, std::ranges::ref_view<V>>;

public:
    PerEnumerationView() = default;
    PerEnumerationView(V base, Build build)
        : base(std::make_shared<V>(std::move(base))), build(std::move(build)) {}

    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<Pipeline>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<Pipeline> pipeline)
            : pipeline(std::move(pipeline)), current(std::ranges::begin(*this->pipeline)) {}

        std::ranges::range_reference_t<Pipeline> operator*() const { return *current; }
        Iterator& operator++() {
            ++current;
            return *this;
        }
        void operator++(int) { ++current; }
        bool operator==(std::default_sentinel_t) const { return current == std::ranges::end(*pipeline); }

    private:
        std::shared_ptr<Pipeline> pipeline;
        std::ranges::iterator_t<Pipeline> current{};
    };

    Iterator begin() const {
        return Iterator(std::make_shared<Pipeline>(build(std::ranges::ref_view<V>(*base))));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<V> base;
    Build build;
};

template <class R, class Build>
auto PerEnumeration(R&& src, Build build) {
    return PerEnumerationView<std::views::all_t<R>, Build>(std::views::all(std::forward<R>(src)),
                                                           std::move(build));
}

template <class Key>
bool KeyLess(const Key& lhs, const Key& rhs) {
    if constexpr (std::floating_point<Key>) {
        // A total order in which NaN sorts below every number and equals another NaN.
        if (std::isnan(lhs)) return !std::isnan(rhs);
        if (std::isnan(rhs)) return false;
    }
    return lhs < rhs;
}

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

// The results of the elements that have one, in source order.
template <std::ranges::viewable_range R, class M>
requires OptionalMapper<M, std::ranges::range_reference_t<R>>
auto SelectWhere(R&& src, M mapper) {
    return enumerable_detail::PerEnumeration(std::forward<R>(src), [mapper = std::move(mapper)](auto source) {
        return enumerable_detail::Mapped(source, mapper) | std::views::filter(enumerable_detail::HasResult) |
               std::views::transform(enumerable_detail::Result);
    });
}

// The results up to the first element without one; the source is read no further.
template <std::ranges::viewable_range R, class M>
requires OptionalMapper<M, std::ranges::range_reference_t<R>>
auto SelectWhile(R&& src, M mapper) {
    return enumerable_detail::PerEnumeration(std::forward<R>(src), [mapper = std::move(mapper)](auto source) {
        return enumerable_detail::Mapped(source, mapper) |
               std::views::take_while(enumerable_detail::HasResult) |
               std::views::transform(enumerable_detail::Result);
    });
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
