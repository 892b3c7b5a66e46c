#pragma once

#include <any>
#include <string>
#include <utility>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/Event.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/IReadWriteReactive.h"
#include "foundation/TypeName.h"
#include "foundation/ValueText.h"

namespace bw {

// A reactive value that lives in the key-value preferences under a fixed key, with a default while the
// key holds nothing. The value is never kept: every read asks the preferences, so a write made under the
// key by other code shows at the next read (and raises nothing). A write compares with the value read
// back in its stored form; an equal value writes and raises nothing, another is stored and raises
// OnChanged(value). Unlike a reactive value's, the untyped write is a typed write with its event.
// Main thread only.
template <class T>
class ReactivePreference : public IReadOnlyReactive<T>, public IReadWriteReactive<T> {
public:
    ReactivePreference(const ReactivePreference&) = delete;
    ReactivePreference& operator=(const ReactivePreference&) = delete;

    // Reads the preferences; the reference stays valid until the next read of this preference.
    const T& Value() const final {
        lastRead = Get();
        return lastRead;
    }

    void SetValue(const T& value) final {
        if (Get() == value) return;
        Set(value);
        onChanged.Raise(value);
    }

    Event<const T&>& OnChanged() final { return onChanged; }

    std::any UntypedValue() const final { return Get(); }

    // A T is written as SetValue writes it; anything else is logged and dropped.
    void SetUntypedValue(const std::any& value) final {
        if (const T* typed = std::any_cast<T>(&value)) {
            SetValue(*typed);
            return;
        }
        engine::Log::Error("Trying to set " + UntypedText(value) + " to " + TypeName<T>());
    }

    // Whether the stored value (or the default, while the key holds nothing) equals the default.
    bool IsDefault() const { return Get() == defaultValue; }
    operator T() const { return Get(); }
    const std::string& Key() const { return key; }

    // "key=value".
    virtual std::string ToString() const { return key + "=" + Text(Get()); }

protected:
    ReactivePreference(engine::Preferences& preferences, std::string key, T defaultValue)
        : preferences(preferences), key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    // The stored value, or the default.
    virtual T Get() const = 0;
    virtual void Set(const T& value) = 0;

    engine::Preferences& preferences;
    const std::string key;
    const T defaultValue;

private:
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, engine::DateTime> || std::is_same_v<T, engine::TimeSpan>) {
            return value.ToString();
        } else {
            return ValueText(value);
        }
    }

    Event<const T&> onChanged;
    mutable T lastRead{};
};

}  // namespace bw
