#pragma once

#include <cstdint>
#include <string>

#include "core/time/TimeController.h"
#include "engine/objects/Lifetime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponent.h"
#include "foundation/Event.h"
#include "foundation/IReadOnlyReactive.h"
#include "foundation/ReactiveValue.h"

namespace bw {

class LocalizeText;

// Shows the remaining time of a named timer in a text and tells when it expires. While it is enabled and
// has an id it follows the timer's remaining time; at the expiry (or when disabled) the text's own
// localized text, such as a "ready" label, shows again. It keeps listening after an expiry, so a later
// timer of the same id shows again. Main thread only.
class Timer final : public engine::UiComponent {
public:
    enum class TimeFormat : int32_t { Coloned = 0, Localized = 16, Localized1 = 17 };

    // `text` may be null: the text component of the widget's own node is taken.
    explicit Timer(TimeController& time, TimeFormat timeFormat = TimeFormat::Coloned,
                   engine::Text* text = nullptr);

    const std::string& TimerId() const { return timerId; }
    void SetTimerId(std::string id);
    TimeFormat Format() const { return timeFormat; }
    void SetFormat(TimeFormat format) { timeFormat = format; }
    // True from the start of listening until the timer expires or the widget stops.
    IReadOnlyReactive<bool>& IsActive() { return isActive; }
    Event<>& OnExpire() { return onExpire; }
    engine::LifetimeRef Life() const { return life.Ref(); }

    // "01:02:05": whole hours (at least two digits), minutes and seconds.
    static std::string Coloned(engine::TimeSpan remaining);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void Stop();
    void SetDuration(engine::TimeSpan remaining);
    void SetTimerEnd();
    engine::Text* TextComponent();
    LocalizeText* LocalizedText();
    bool HasId() const;

    TimeController& time;
    TimeFormat timeFormat;
    engine::Text* text;
    std::string timerId;
    ReactiveValue<bool> isActive{false};
    Event<> onExpire;
    bool enabledNow = false;
    engine::Lifetime life;
};

}  // namespace bw
