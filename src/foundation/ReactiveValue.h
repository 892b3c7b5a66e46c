#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/reflect/FieldVisitor.h"
#include "foundation/Event.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/IReadWriteReactive.h"
#include "foundation/ReactiveEquality.h"
#include "foundation/ReactiveFieldCollector.h"
#include "foundation/ValueText.h"

namespace bw {

// An observable value. A typed write of a value that differs from the stored one (ReactiveEquals: a NaN
// equals a NaN) raises OnChange(old, written), stores the written value passed through the preprocessor
// and raises OnChanged(written): the written value, not the stored one. An equal write raises nothing and
// does not call the preprocessor. The untyped write is the loading path: it stores silently.
//
// May be derived from; only its text form can be overridden. Main thread only.
template <class T>
class ReactiveValue : public IReadOnlyReactive<T>, public IReadWriteReactive<T> {
public:
    using Preprocessor = std::function<T(const T&)>;

    ReactiveValue() = default;
    // Applied to every typed write before the value is stored (a clamp, for instance).
    explicit ReactiveValue(Preprocessor setPreprocessor) : setPreprocessor(std::move(setPreprocessor)) {}
    // Starts at `initial`: no preprocessor runs and nothing is raised.
    template <class U>
    requires(std::is_constructible_v<T, U&&> &&
             !std::is_invocable_v<U&, const T&>) explicit ReactiveValue(U&& initial)
        : value(std::forward<U>(initial)) {}

    const T& Value() const final { return value; }

    void SetValue(const T& written) final {
        if (ReactiveEquals(value, written)) return;
        // Copies: a listener may write again before the others have seen these.
        const T newValue = written;
        if (onChange.MayHaveListeners()) [[unlikely]]
            RaiseChange(newValue);
        value = setPreprocessor ? setPreprocessor(newValue) : newValue;
        onChanged.Raise(newValue);
    }

    // Raised after a change, with the written value.
    Event<const T&>& OnChanged() final { return onChanged; }
    // Raised before a change, with the stored and the written value; Value still reads the old one.
    Event<const T&, const T&>& OnChange() { return onChange; }

    std::any UntypedValue() const final { return value; }

    // Stores at once: no comparison, no preprocessor, no event. An absent object empties a value that can
    // be absent and is refused (std::bad_any_cast) otherwise, as is an object of another kind.
    void SetUntypedValue(const std::any& boxed) final {
        if (!boxed.has_value()) {
            if constexpr (canBeAbsent<T>) {
                value = T{};
                return;
            } else {
                throw std::bad_any_cast();
            }
        }
        if constexpr (detail::IsOptional<T>::value) {
            if (const auto* inner = std::any_cast<typename T::value_type>(&boxed)) {
                value = *inner;
                return;
            }
        }
        value = std::any_cast<const T&>(boxed);
    }

    operator const T&() const { return value; }

    // Saved as its plain inner value (null when it holds nothing). Loading stores silently, as the
    // untyped write does; a stored null leaves the value as it is.
    bool VisitField(engine::FieldVisitor& v, std::string_view name) {
        if (auto* collector = ReactiveFieldCollector::Of(v)) {
            collector->Add(*this);
            return true;
        }
        if (!v.IsLoading()) return engine::VisitField(v, name, value);
        bool isNull = false;
        if (!v.Null(name, isNull)) return false;
        if (isNull) return true;
        T read = value;
        // A stored value the member cannot hold is refused by the reader: the value stays.
        if (!engine::VisitField(v, name, read)) return false;
        value = std::move(read);
        return true;
    }

    virtual std::string ToString() const { return ValueText(value); }

private:
    // Out of line: the copy of the old value is made only for listeners, and a write without them stays
    // small.
    [[gnu::noinline]] void RaiseChange(const T& newValue) {
        const T old = value;
        onChange.Raise(old, newValue);
    }
    T value{};
    Event<const T&> onChanged;
    Event<const T&, const T&> onChange;
    Preprocessor setPreprocessor;
};

}  // namespace bw
