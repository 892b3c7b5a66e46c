#pragma once

#include "engine/render/Color.h"
#include "foundation/Event.h"
#include "sdk/IPoolable.h"
#include "sdk/debug/LogMessage.h"

namespace bw {

// One line of the console, lent by the log items' pool: its message, its type marker's colour, and the
// press that opens its details.
class GameplayTestSuiteLogItemView final : public FastPool::IPoolable {
public:
    // Shows `message` with the colour of its type.
    void Show(const LogMessage& message);
    void Click() { clickLogItem.Raise(logMessage, color); }

    bool IsShown() const { return shown; }
    const LogMessage& Message() const { return logMessage; }
    engine::Color Colour() const { return color; }
    Event<const LogMessage&, const engine::Color&>& OnClickLogItem() { return clickLogItem; }

    IPoolable* NextInactiveObject() const override { return nextInactive; }
    void SetNextInactiveObject(IPoolable* next) override { nextInactive = next; }
    // Hidden and empty, ready to be lent again.
    void ResetStateObject() override;

private:
    LogMessage logMessage;
    engine::Color color = engine::Color::White();
    bool shown = false;
    IPoolable* nextInactive = nullptr;
    Event<const LogMessage&, const engine::Color&> clickLogItem;
};

}  // namespace bw
