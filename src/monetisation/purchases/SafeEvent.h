#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/ListenerKey.h"
#include "foundation/StackTrace.h"

namespace bw {

// Listeners that cannot break one another: a raise calls every listener in the order of subscription,
// counts and logs the ones that throw and goes on. A listener stands once per Listen (twice when added
// twice); Forget marks every entry of its key and removes them before and after the next raise, so a
// listener forgotten during a raise is still called in it when it comes later. A listener added during a
// raise is first called by the next one. Removal matches the listener's key (its object and function).
template <class F>
class SafeEventBase {
public:
    void Listen(ListenerKey key, std::function<F> callback) {
        (raising > 0 ? added : callbacks).push_back({key, std::move(callback)});
    }
    // Listens with `target`'s member function `Function`, removed again by Forget<Function>(target).
    template <auto Function, class T>
    void Listen(T* target) {
        Listen(ListenerKey::Of<Function>(target), [target](auto&&... args) {
            return (target->*Function)(std::forward<decltype(args)>(args)...);
        });
    }
    // An anonymous key matches no listener.
    void Forget(ListenerKey key) {
        if (!key.IsAnonymous()) toDelete.push_back(key);
    }
    template <auto Function, class T>
    void Forget(T* target) {
        Forget(ListenerKey::Of<Function>(target));
    }

protected:
    // Calls every listener through `invoke`; the number of listeners that threw.
    template <class Invoke>
    int InvokeAll(Invoke invoke) {
        CleanUp();
        int errors = 0;
        ++raising;
        const size_t count = callbacks.size();
        for (size_t i = 0; i < count; ++i) {
            // Additions and removals wait for the end of every raise, so the entry stays in place.
            const std::function<F>& callback = callbacks[i].callback;
            try {
                invoke(callback);
            } catch (const std::exception& error) {
                ++errors;
                engine::Log::Error(std::string(error.what()) + "\n" + StackTrace(), "SafeEvent");
            } catch (...) {
                ++errors;
                engine::Log::Error("unknown exception\n" + StackTrace(), "SafeEvent");
            }
        }
        --raising;
        CleanUp();
        return errors;
    }

private:
    struct Entry {
        ListenerKey key;
        std::function<F> callback;
    };

    // Only outside every raise, so that a raise within a listener leaves the outer pass its places.
    void CleanUp() {
        if (raising > 0) return;
        if (!added.empty()) {
            callbacks.insert(callbacks.end(), std::make_move_iterator(added.begin()),
                             std::make_move_iterator(added.end()));
            added.clear();
        }
        if (toDelete.empty()) return;
        std::erase_if(callbacks, [this](const Entry& entry) {
            return std::find(toDelete.begin(), toDelete.end(), entry.key) != toDelete.end();
        });
        toDelete.clear();
    }

    std::vector<Entry> callbacks;
    // Listeners added during a raise, appended once no raise runs, so that a raise never moves the list.
    std::vector<Entry> added;
    std::vector<ListenerKey> toDelete;
    int raising = 0;
};

template <class... Args>
class SafeEventAction final : public SafeEventBase<void(Args...)> {
public:
    // The number of listeners that threw goes to `errorsCount`.
    void Invoke(Args... args, int& errorsCount) {
        errorsCount =
            this->InvokeAll([&](const std::function<void(Args...)>& callback) { callback(args...); });
    }
};

template <class T0>
class SafeEventAny final : public SafeEventBase<bool(T0)> {
public:
    // Calls every predicate; true when any returned true.
    bool Invoke(T0 value, int& errorsCount) {
        bool any = false;
        errorsCount = this->InvokeAll([&](const std::function<bool(T0)>& predicate) {
            if (predicate(value)) any = true;
        });
        return any;
    }
};

}  // namespace bw
