#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"

namespace bw::engine {

// The members of one stage of the drawn world (renderers, animators, emitters, constraints) while they
// are enabled, in the order they were enabled. A member stays listed for as long as its subscription
// lives; either side may end first. Removal during a walk is marked and compacted before the next walk;
// members added during a walk wait for the next one.
template <class T>
class EnabledList {
public:
    EnabledList() : state(std::make_shared<State>()) {}
    EnabledList(const EnabledList&) = delete;
    EnabledList& operator=(const EnabledList&) = delete;

    [[nodiscard]] Subscription Add(T& item) {
        state->items.push_back(&item);
        std::weak_ptr<State> weak = state;
        return Subscription([weak, target = &item] {
            auto list = weak.lock();
            if (!list) return;
            auto found = std::find(list->items.begin(), list->items.end(), target);
            if (found == list->items.end()) return;
            *found = nullptr;
            list->dirty = true;
        });
    }

    template <class F>
    void ForEach(F&& visit) {
        Compact();
        const size_t count = state->items.size();
        for (size_t i = 0; i < count; ++i) {
            if (T* item = state->items[i]) visit(*item);
        }
    }

    // The members now, without marked places.
    const std::vector<T*>& Items() {
        Compact();
        return state->items;
    }
    size_t Count() {
        Compact();
        return state->items.size();
    }

private:
    struct State {
        std::vector<T*> items;
        bool dirty = false;
    };
    void Compact() {
        if (!state->dirty) return;
        std::erase(state->items, nullptr);
        state->dirty = false;
    }

    std::shared_ptr<State> state;
};

}  // namespace bw::engine
