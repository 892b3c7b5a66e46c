#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/reflect/FieldVisitor.h"
#include "foundation/Event.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/IReadWriteReactive.h"
#include "foundation/ReactiveFieldCollector.h"
#include "foundation/TypeName.h"

namespace bw {

// An observable list of shared reactive items. Each operation completes its change before its first
// event, raises its item events and then OnChanged; the indexer write and Sort raise OnChanged only.
// The list never watches its items: a change inside an item raises nothing here. Items compare by
// identity. Main thread only.
template <class TValue>
class ReactiveList : public IReadOnlyReactive<std::vector<std::shared_ptr<TValue>>>,
                     public IReadWriteReactive<std::vector<std::shared_ptr<TValue>>> {
    static_assert(std::is_base_of_v<IReadOnlyReactive<>, TValue>,
                  "the items of a reactive list are reactive");

public:
    using Item = std::shared_ptr<TValue>;
    using Data = std::vector<Item>;

    ReactiveList() = default;
    // Starts with a copy of `items`; raises nothing.
    explicit ReactiveList(Data items) : data(std::move(items)) {}

    Event<const Data&>& OnChanged() final { return onChanged; }
    Event<const Item&>& OnItemAdded() { return onItemAdded; }
    Event<int32_t, const Item&>& OnItemAddedAt() { return onItemAddedAt; }
    Event<const Item&>& OnItemRemoved() { return onItemRemoved; }
    Event<int32_t, const Item&>& OnItemRemovedAt() { return onItemRemovedAt; }

    // The live contents.
    const Data& Value() const final { return data; }
    // Empties the list without events, then appends `items` as AddRange does. The list may be given its
    // own contents: they are copied before anything is emptied.
    void SetValue(const Data& items) final {
        Data source = items;
        data.clear();
        AddRange(source);
    }
    // A pointer to the live contents (const Data*).
    std::any UntypedValue() const final { return &data; }
    // As SetValue, with its events; anything but a Data is refused with std::bad_any_cast.
    void SetUntypedValue(const std::any& value) final { SetValue(std::any_cast<const Data&>(value)); }

    int32_t Count() const { return static_cast<int32_t>(data.size()); }
    const Item& operator[](int32_t index) const { return data.at(CheckedIndex(index, Count())); }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }
    int32_t IndexOf(const Item& item) const {
        auto found = std::find(data.begin(), data.end(), item);
        return found == data.end() ? -1 : static_cast<int32_t>(found - data.begin());
    }
    bool Contains(const Item& item) const { return IndexOf(item) >= 0; }

    void Add(Item item) {
        data.push_back(item);
        RaiseAdded(Count() - 1, item);
        onChanged.Raise(data);
    }

    template <std::ranges::input_range Range>
    void AddRange(const Range& items) {
        size_t index = data.size();
        data.insert(data.end(), std::ranges::begin(items), std::ranges::end(items));
        // A listener may shrink the list: the count is read afresh at each step.
        for (; index < data.size(); ++index) {
            Item item = data[index];
            RaiseAdded(static_cast<int32_t>(index), item);
        }
        onChanged.Raise(data);
    }

    void Insert(int32_t index, Item item) {
        data.insert(data.begin() + CheckedIndex(index, Count() + 1), item);
        RaiseAdded(index, item);
        onChanged.Raise(data);
    }

    // Removes the first occurrence of this very item; false, and nothing raised, when it is not held.
    bool Remove(const Item& item) {
        const int32_t index = IndexOf(item);
        if (index < 0) return false;
        Item removed = item;
        data.erase(data.begin() + index);
        RaiseRemoved(index, removed);
        onChanged.Raise(data);
        return true;
    }

    void RemoveAt(int32_t index) {
        Item removed = data[CheckedIndex(index, Count())];
        data.erase(data.begin() + index);
        RaiseRemoved(index, removed);
        onChanged.Raise(data);
    }

    void Clear() {
        Data former;
        former.swap(data);
        for (size_t index = 0; index < former.size(); ++index)
            RaiseRemoved(static_cast<int32_t>(index), former[index]);
        onChanged.Raise(data);
    }

    // The indexer write: stores the item and raises OnChanged only, also for the item already there.
    void Set(int32_t index, Item item) {
        data[CheckedIndex(index, Count())] = std::move(item);
        onChanged.Raise(data);
    }

    // Sorts by the items' natural order; raises OnChanged, also when nothing moved.
    void Sort() { Sort(NaturalLess); }
    // Sorts by a strict weak order `less` over items. Stable, so equal items keep their order.
    template <class Less>
    void Sort(Less less) {
        std::stable_sort(data.begin(), data.end(), less);
        onChanged.Raise(data);
    }
    template <class Less>
    void Sort(int32_t index, int32_t count, Less less) {
        CheckRange(index, count);
        std::stable_sort(data.begin() + index, data.begin() + index + count, less);
        onChanged.Raise(data);
    }

    // The index of an equal item in the sorted list, or the bitwise complement of the insertion point.
    int32_t BinarySearch(const Item& item) const { return BinarySearch(item, NaturalLess); }
    template <class Less>
    int32_t BinarySearch(const Item& item, Less less) const {
        return BinarySearch(0, Count(), item, less);
    }
    template <class Less>
    int32_t BinarySearch(int32_t index, int32_t count, const Item& item, Less less) const {
        CheckRange(index, count);
        auto first = data.begin() + index;
        auto last = first + count;
        auto found = std::lower_bound(first, last, item, less);
        const auto position = static_cast<int32_t>(found - data.begin());
        return found != last && !less(item, *found) ? position : ~position;
    }

    // Saved as an array of its items. Loading reads every stored item into a new item and then replaces
    // the contents as SetValue does, so the items' events are raised (the owner learns that it changed)
    // and items the list already held are not kept twice.
    bool VisitField(engine::FieldVisitor& v, std::string_view name) {
        if (auto* collector = ReactiveFieldCollector::Of(v)) {
            collector->Add(*this);
            return true;
        }
        size_t count = data.size();
        if (!v.BeginList(name, count)) return false;
        if (!v.IsLoading()) {
            for (size_t i = 0; i < data.size(); ++i) {
                // The item a stride ahead is fetched while this one is written: a save pass over large
                // lists finds their items out of the caches.
                constexpr size_t stride = 8;
                if (i + stride < data.size()) __builtin_prefetch(data[i + stride].get());
                const Item& item = data[i];
                if (item) {
                    engine::VisitField(v, {}, *item);
                } else {
                    bool isNull = true;
                    v.Null({}, isNull);
                }
            }
            v.EndList();
            return true;
        }
        Data items;
        items.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            auto item = std::make_shared<TValue>();
            engine::VisitField(v, {}, *item);
            items.push_back(std::move(item));
        }
        v.EndList();
        SetValue(items);
        return true;
    }

    // Untyped entry points: the value must hold an Item that is not null; anything else is logged.
    int32_t AddUntyped(const std::any& value) {
        const Item* item = AsItem(value);
        if (item == nullptr) {
            engine::Log::Error("Adding " + Text(value) + " to " + TypeName<ReactiveList>());
            return -1;
        }
        Add(*item);
        return Count() - 1;
    }
    void InsertUntyped(int32_t index, const std::any& value) {
        const Item* item = AsItem(value);
        if (item == nullptr) {
            engine::Log::Error("Inserting " + Text(value) + " to " + TypeName<ReactiveList>() + "[" +
                               std::to_string(index) + "]");
            return;
        }
        Insert(index, *item);
    }
    void RemoveUntyped(const std::any& value) {
        const Item* item = AsItem(value);
        if (item == nullptr) {
            engine::Log::Error("Removing " + Text(value) + " from " + TypeName<ReactiveList>());
            return;
        }
        Remove(*item);
    }
    void SetUntyped(int32_t index, const std::any& value) {
        const Item* item = AsItem(value);
        if (item == nullptr) {
            engine::Log::Error("Setting " + Text(value) + " to " + TypeName<ReactiveList>() + "[" +
                               std::to_string(index) + "]");
            return;
        }
        Set(index, *item);
    }
    int32_t IndexOfUntyped(const std::any& value) const {
        const Item* item = AsItem(value);
        return item == nullptr ? -1 : IndexOf(*item);
    }
    bool ContainsUntyped(const std::any& value) const { return IndexOfUntyped(value) >= 0; }

private:
    // The items' own order when they have one, else the order of their values.
    static bool NaturalLess(const Item& a, const Item& b) {
        if constexpr (requires { *a < *b; }) {
            return *a < *b;
        } else {
            return a->Value() < b->Value();
        }
    }

    static size_t CheckedIndex(int32_t index, int32_t limit) {
        if (index < 0 || index >= limit) {
            throw std::out_of_range("index " + std::to_string(index) + " outside a list of " +
                                    std::to_string(limit) + " places");
        }
        return static_cast<size_t>(index);
    }
    void CheckRange(int32_t index, int32_t count) const {
        if (index < 0 || count < 0 || index > Count() - count) {
            throw std::out_of_range("range " + std::to_string(index) + "+" + std::to_string(count) +
                                    " outside a list of " + std::to_string(Count()));
        }
    }
    static const Item* AsItem(const std::any& value) { return UntypedItem<TValue>(value); }
    static std::string Text(const std::any& value) { return UntypedItemText<TValue>(value); }

    void RaiseAdded(int32_t index, const Item& item) {
        onItemAdded.Raise(item);
        onItemAddedAt.Raise(index, item);
    }
    void RaiseRemoved(int32_t index, const Item& item) {
        onItemRemoved.Raise(item);
        onItemRemovedAt.Raise(index, item);
    }

    Event<const Data&> onChanged;
    Event<const Item&> onItemAdded;
    Event<int32_t, const Item&> onItemAddedAt;
    Event<const Item&> onItemRemoved;
    Event<int32_t, const Item&> onItemRemovedAt;
    Data data;
};

}  // namespace bw
