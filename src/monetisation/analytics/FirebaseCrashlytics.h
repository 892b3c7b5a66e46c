#pragma once

#include "engine/objects/Component.h"

namespace bw {

// Switches the crash reporting of Firebase on or off when its scene starts, once the Firebase app has
// checked its dependencies; without them it logs the status and leaves the switch alone.
class FirebaseCrashlyticsStarter final : public engine::Component {
public:
    bool isCrashlyticsCollectionEnabled = false;

    void Fields(engine::FieldVisitor& v) override;

protected:
    void Start() override;
};

// An editor flag that marks a scene for crash-reporting checks; it has no behaviour.
class FirebaseCrashlyticsTester final : public engine::Component {
public:
    bool isTest = false;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace bw
