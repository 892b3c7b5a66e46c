#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/objects/Lifetime.h"
#include "engine/reflect/FieldVisitor.h"
#include "foundation/Event.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/IReadWriteReactive.h"
#include "foundation/ReactiveFieldCollector.h"
#include "foundation/TypeName.h"
#include "foundation/ValueText.h"

namespace bw {

// An observable map of shared reactive values, which watches the values it holds: a change of a watched
// value raises OnItemChanged(key, value now under the key) and then OnChanged. Add, the creating reads,
// the constructor from a map and Reinit watch; Remove and Clear stop watching; the indexer write (Set)
// stores without watching, which is how saved state is loaded before Reinit. Each change is complete
// before its first event; item events come before OnChanged. Enumeration is in key order. Main thread only.
template <class TKey, class TValue>
class ReactiveDictionary : public IReadOnlyReactive<std::map<TKey, std::shared_ptr<TValue>>>,
                           public IReadWriteReactive<std::map<TKey, std::shared_ptr<TValue>>> {
    static_assert(std::is_base_of_v<IReadOnlyReactive<>, TValue>,
                  "the values of a reactive dictionary are reactive");

public:
    using Item = std::shared_ptr<TValue>;
    using Data = std::map<TKey, Item>;

    ReactiveDictionary() = default;
    // Copies `entries` and watches every value; raises nothing.
    explicit ReactiveDictionary(Data entries) : data(std::move(entries)) {
        for (const auto& entry : data) RequireValue(entry.second);
        Reinit();
    }
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;
    ~ReactiveDictionary() override {
        for (const auto& [key, value] : data) StopWatch(key, *value, false);
    }

    Event<const Data&>& OnChanged() final { return onChanged; }
    Event<const TKey&, const Item&>& OnItemAdded() { return onItemAdded; }
    Event<const TKey&, const Item&>& OnItemChanged() { return onItemChanged; }
    Event<const TKey&, const Item&>& OnItemRemoved() { return onItemRemoved; }

    // The live contents.
    const Data& Value() const final { return data; }
    // Clear (with its events), then Add of every entry in order (with theirs). The dictionary may be
    // given its own contents: they are copied before anything is cleared.
    void SetValue(const Data& entries) final {
        Data source = entries;
        Clear();
        for (const auto& [key, value] : source) Add(key, value);
    }
    // A pointer to the live contents (const Data*).
    std::any UntypedValue() const final { return &data; }
    // As SetValue, with its events; anything but a Data is refused with std::bad_any_cast.
    void SetUntypedValue(const std::any& value) final { SetValue(std::any_cast<const Data&>(value)); }

    int32_t Count() const { return static_cast<int32_t>(data.size()); }
    bool ContainsKey(const TKey& key) const { return data.contains(key); }
    // The value under `key`, or null.
    Item Get(const TKey& key) const {
        auto found = data.find(key);
        return found == data.end() ? nullptr : found->second;
    }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }
    auto Keys() const { return std::views::keys(data); }
    auto Values() const { return std::views::values(data); }

    // Stores and watches `value`; a key already present (or a null value) is refused with
    // std::invalid_argument before anything changes.
    void Add(const TKey& key, Item value) {
        RequireValue(value);
        if (!data.emplace(key, value).second) throw std::invalid_argument("the key is already present");
        saveOrder.clear();
        StartWatch(key, *value);
        onItemAdded.Raise(key, value);
        onChanged.Raise(data);
    }

    // The indexer write: stores without watching the new value or unwatching a replaced one. Storing the
    // object already held under the key does nothing.
    void Set(const TKey& key, Item value) {
        RequireValue(value);
        auto found = data.find(key);
        const bool present = found != data.end();
        if (present && found->second == value) return;
        if (!present) saveOrder.clear();
        data.insert_or_assign(key, value);
        (present ? onItemChanged : onItemAdded).Raise(key, value);
        onChanged.Raise(data);
    }

    // The value under `key`; when missing and `createIfNotExist`, a new empty value is added and watched.
    Item Get(const TKey& key, bool createIfNotExist) {
        if (auto value = Get(key); value || !createIfNotExist) return value;
        return AddCreated(key, std::make_shared<TValue>());
    }
    // The value under `key`; when missing, the creator's value is added and watched (nothing when it
    // gives null).
    Item GetOrCreate(const TKey& key, const std::function<Item()>& defaultValueCreator) {
        if (auto value = Get(key)) return value;
        Item created = defaultValueCreator();
        if (!created) return nullptr;
        return AddCreated(key, std::move(created));
    }

    bool Remove(const TKey& key) {
        auto found = data.find(key);
        if (found == data.end()) return false;
        // Copies: `key` may be the very key of the entry that is erased.
        const TKey removedKey = found->first;
        Item removed = found->second;
        data.erase(found);
        saveOrder.clear();
        StopWatch(removedKey, *removed, true);
        onItemRemoved.Raise(removedKey, removed);
        onChanged.Raise(data);
        return true;
    }
    // Removes only when `key` holds this very value.
    bool Remove(const TKey& key, const Item& value) {
        auto found = data.find(key);
        if (found == data.end() || found->second != value) return false;
        return Remove(key);
    }

    void Clear() {
        Data former;
        former.swap(data);
        saveOrder.clear();
        for (const auto& [key, value] : former) {
            StopWatch(key, *value, true);
            onItemRemoved.Raise(key, value);
        }
        changeCallbacks.clear();
        onChanged.Raise(data);
    }

    // The after-load hook: watches every entry, exactly once (a value already watched under its key is
    // not watched twice). Raises nothing.
    void Reinit() {
        for (const auto& [key, value] : data) {
            StopWatch(key, *value, false);
            StartWatch(key, *value);
        }
    }

    // Saved as an object with one member per entry, the key as text. Loading reads every stored entry
    // into a new value, stores it under its key with the indexer write (raising its events; entries the
    // file lacks stay) and then runs the after-load hook, which watches every entry.
    bool VisitField(engine::FieldVisitor& v, std::string_view name) {
        if (auto* collector = ReactiveFieldCollector::Of(v)) {
            collector->Add(*this);
            return true;
        }
        std::vector<std::string> keys;
        if (!v.IsLoading()) {
            if (!v.BeginDictionary(name, keys)) return false;
            const auto& order = SaveOrder();
            for (size_t i = 0; i < order.size(); ++i) {
                // The entry two strides ahead and the value of the one a stride ahead are fetched while
                // this one is written: walking the tree waits for every node in turn, and a save pass over
                // large dictionaries finds them out of the caches.
                constexpr size_t stride = 8;
                if (i + 2 * stride < order.size()) __builtin_prefetch(order[i + 2 * stride]);
                if (i + stride < order.size()) __builtin_prefetch(order[i + stride]->second.get());
                const auto& [key, value] = *order[i];
                if constexpr (std::is_same_v<TKey, std::string>) {
                    engine::VisitField(v, key, *value);
                } else {
                    engine::VisitField(v, engine::fields::KeyText(key), *value);
                }
            }
            v.EndDictionary();
            return true;
        }
        if (!v.BeginDictionary(name, keys)) return false;
        std::vector<std::pair<TKey, Item>> entries;
        entries.reserve(keys.size());
        for (const std::string& key : keys) {
            auto value = std::make_shared<TValue>();
            // An entry whose value was refused is left out, so that its owner starts it afresh.
            if (!engine::VisitField(v, key, *value)) continue;
            entries.emplace_back(engine::fields::ParseKey<TKey>(v, key, key), std::move(value));
        }
        v.EndDictionary();
        for (auto& [key, value] : entries) Set(key, std::move(value));
        Reinit();
        return true;
    }

    // Untyped entry points: a key must hold a TKey, a value a non-null Item; anything else is logged.
    void SetUntyped(const std::any& key, const std::any& value) {
        const TKey* typedKey = std::any_cast<TKey>(&key);
        const Item* item = AsItem(value);
        if (typedKey == nullptr || item == nullptr) {
            engine::Log::Error("Setting " + Text(value) + " to " + TypeName<ReactiveDictionary>() + "[" +
                               UntypedText(key) + "]");
            return;
        }
        Set(*typedKey, *item);
    }
    void AddUntyped(const std::any& key, const std::any& value) {
        const TKey* typedKey = std::any_cast<TKey>(&key);
        const Item* item = AsItem(value);
        if (typedKey == nullptr || item == nullptr) {
            engine::Log::Error("Adding " + UntypedText(key) + "+" + Text(value) + " to " +
                               TypeName<ReactiveDictionary>() + ")");
            return;
        }
        Add(*typedKey, *item);
    }
    void RemoveUntyped(const std::any& key) {
        const TKey* typedKey = std::any_cast<TKey>(&key);
        if (typedKey == nullptr) {
            engine::Log::Error("Removing " + UntypedText(key) + " from " + TypeName<ReactiveDictionary>());
            return;
        }
        Remove(*typedKey);
    }
    bool ContainsUntyped(const std::any& key) const {
        const TKey* typedKey = std::any_cast<TKey>(&key);
        return typedKey != nullptr && ContainsKey(*typedKey);
    }
    // The value (an Item) under a key of the right kind, which must be present (else std::out_of_range);
    // nothing for a key of another kind.
    std::any GetUntyped(const std::any& key) const {
        const TKey* typedKey = std::any_cast<TKey>(&key);
        if (typedKey == nullptr) return {};
        return data.at(*typedKey);
    }

private:
    // The watch callback of one key. Its address is the identity its registrations are removed by, and
    // each registration holds it, so the address is never reused while one remains.
    struct Watch {
        ReactiveDictionary* owner;
        TKey key;
    };

    static void RequireValue(const Item& value) {
        if (!value) throw std::invalid_argument("a reactive dictionary holds no null values");
    }

    Item AddCreated(const TKey& key, Item created) {
        data.emplace(key, created);
        saveOrder.clear();
        StartWatch(key, *created);
        onItemAdded.Raise(key, created);
        onChanged.Raise(data);
        return created;
    }

    void StartWatch(const TKey& key, TValue& value) {
        auto& watch = changeCallbacks[key];
        if (!watch) watch = std::make_shared<Watch>(Watch{this, key});
        // The dictionary's life ends the watch, so a value that outlives it never calls into it.
        value.OnChanged().AddBaseListener(Listener<>(
            WatchKey(*watch), life.Ref(), [watch] { watch->owner->OnWatchedChanged(watch->key); }));
    }

    void StopWatch(const TKey& key, TValue& value, bool dropCallback) {
        auto found = changeCallbacks.find(key);
        if (found == changeCallbacks.end()) return;
        value.OnChanged().RemoveListener(WatchKey(*found->second));
        if (dropCallback) changeCallbacks.erase(found);
    }

    static ListenerKey WatchKey(const Watch& watch) { return {&watch, &watchTag}; }
    static inline const char watchTag = 0;

    void OnWatchedChanged(const TKey& key) {
        Item current = Get(key);
        onItemChanged.Raise(key, current);
        onChanged.Raise(data);
    }

    static const Item* AsItem(const std::any& value) { return UntypedItem<TValue>(value); }
    static std::string Text(const std::any& value) { return UntypedItemText<TValue>(value); }

    Event<const Data&> onChanged;
    Event<const TKey&, const Item&> onItemAdded;
    Event<const TKey&, const Item&> onItemChanged;
    Event<const TKey&, const Item&> onItemRemoved;
    // The entries in key order, for saving; emptied whenever a key is added or removed (the map's entries
    // stay where they are otherwise) and made again by the next save.
    const std::vector<const typename Data::value_type*>& SaveOrder() {
        if (saveOrder.size() != data.size()) {
            saveOrder.clear();
            saveOrder.reserve(data.size());
            for (const auto& entry : data) saveOrder.push_back(&entry);
        }
        return saveOrder;
    }

    Data data;
    std::vector<const typename Data::value_type*> saveOrder;
    std::map<TKey, std::shared_ptr<Watch>> changeCallbacks;
    // Declared last, so that it ends first when the dictionary is destroyed.
    engine::Lifetime life;
};

}  // namespace bw
