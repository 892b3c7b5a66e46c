/*
 * Checks typed preferences, each of which ties a key of a Preferences store and a default to the
 * interface of a reactive value. The tests write through the preference and look at the raw stored
 * form, or write to the store directly and read through the preference. Value reads the store
 * afresh, so such direct writes show up but raise no event. SetValue compares with what it reads
 * back, and stores and raises only when that differs.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "engine/log/ScopedCapture.h"
#include "foundation/ReactivePreferenceBool.h"
#include "foundation/ReactivePreferenceDateTime.h"
#include "foundation/ReactivePreferenceFloat.h"
#include "foundation/ReactivePreferenceInt.h"
#include "foundation/ReactivePreferenceString.h"
#include "foundation/ReactivePreferenceTimeSpan.h"
#include "support/TempFolder.h"

using namespace bw;
using bw::engine::DateTime;
using bw::engine::LogLevel;
using bw::engine::TimeSpan;

namespace {

// The order of the members matters: the store takes its file from the folder, so the folder is
// built first and destroyed last.
struct PreferencesFixture {
    test::TempFolder folder;
    engine::Preferences preferences{engine::Preferences::FileIn(folder.Path())};
};

}  // namespace

TEST(ReactivePreference, BooleansAreStoredAsOneAndZero) {
    PreferencesFixture p;
    ReactivePreferenceBool push(p.preferences, "IsPushEnabled", true);
    std::vector<bool> changes;
    auto listening = push.OnChanged().Subscribe([&](const bool& value) { changes.push_back(value); });

    EXPECT_TRUE(push.Value());
    EXPECT_TRUE(push.IsDefault());
    // The key is absent, so the preference reads as its default true, and writing true counts as
    // no change.
    push.SetValue(true);
    EXPECT_FALSE(p.preferences.HasKey("IsPushEnabled")) << "an equal value writes nothing";
    push.SetValue(false);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(p.preferences.GetInt("IsPushEnabled", -1), 0);
    EXPECT_EQ(changes, std::vector<bool>{false});
    // Goes past the preference, straight to the store. The later SetValue(true) reads 5 back as
    // true, finds it equal and raises nothing.
    p.preferences.SetInt("IsPushEnabled", 5);
    EXPECT_TRUE(push.Value()) << "any integer but 0 is true";
    EXPECT_EQ(changes.size(), 1u) << "a write by other code raises nothing";
    push.SetValue(true);
    EXPECT_EQ(changes.size(), 1u) << "compared with the value read back";
}

TEST(ReactivePreference, IntegersFloatsAndTexts) {
    PreferencesFixture p;
    ReactivePreferenceInt tab(p.preferences, "tab_main", 0);
    int raised = 0;
    auto listening = tab.OnChanged().Subscribe([&](const int&) { ++raised; });
    tab.SetValue(2);
    // Equal to the stored 2, so raised stays at 1.
    tab.SetValue(2);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(tab.ToString(), "tab_main=2");
    EXPECT_FALSE(tab.IsDefault());
    tab.SetValue(0);
    EXPECT_TRUE(tab.IsDefault()) << "the default's value stored explicitly counts as default";

    ReactivePreferenceFloat volume(p.preferences, "volume", 0.5f);
    EXPECT_FLOAT_EQ(volume.Value(), 0.5f);
    volume.SetValue(0.25f);
    EXPECT_FLOAT_EQ(p.preferences.GetFloat("volume"), 0.25f);

    ReactivePreferenceString location(p.preferences, "LocationsController::CurrentLocation", "");
    location.SetValue("clinic_2");
    EXPECT_EQ(static_cast<std::string>(location), "clinic_2");
    // any_cast needs the exact type, so this also shows that the untyped value holds a
    // std::string.
    EXPECT_EQ(std::any_cast<std::string>(location.UntypedValue()), "clinic_2");
}

// An untyped write of the right type acts like SetValue, including the event. One of another type
// logs an error, throws nothing and leaves the stored value.
TEST(ReactivePreference, TheUntypedWriteIsTypedOrRefused) {
    PreferencesFixture p;
    engine::ScopedCapture capture;
    ReactivePreferenceInt counter(p.preferences, "visits", 0);
    int raised = 0;
    auto listening = counter.OnChanged().Subscribe([&](const int&) { ++raised; });
    counter.SetUntypedValue(std::any(3));
    EXPECT_EQ(counter.Value(), 3);
    EXPECT_EQ(raised, 1) << "unlike a reactive value's, this write raises";
    // The text is not parsed or converted, so the 3 from before stays.
    counter.SetUntypedValue(std::any(std::string("seven")));
    EXPECT_EQ(counter.Value(), 3);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "Trying to set seven to int"));
}

// The stored text has month, day and year, then the time, with no fraction of a second. A read
// therefore returns whole seconds, whatever was written.
TEST(ReactivePreference, DateTimesAreStoredAsInvariantTextInWholeSeconds) {
    PreferencesFixture p;
    ReactivePreferenceDateTime blockUntil(p.preferences, "Feedback::BlockUntil", DateTime::MinValue());
    int raised = 0;
    auto listening = blockUntil.OnChanged().Subscribe([&](const DateTime&) { ++raised; });
    EXPECT_EQ(blockUntil.Value(), DateTime::MinValue());

    const DateTime written(2026, 3, 5, 14, 7, 9, 250);
    blockUntil.SetValue(written);
    EXPECT_EQ(p.preferences.GetString("Feedback::BlockUntil"), "03/05/2026 14:07:09");
    EXPECT_EQ(blockUntil.Value(), DateTime(2026, 3, 5, 14, 7, 9));
    // The store reads back as 14:07:09 without the 250 milliseconds, which differs from the
    // written value, so the same write raises a second time. The next write has no fraction,
    // matches and raises nothing.
    blockUntil.SetValue(written);
    EXPECT_EQ(raised, 2) << "a finer value never equals the stored one";
    blockUntil.SetValue(DateTime(2026, 3, 5, 14, 7, 9));
    EXPECT_EQ(raised, 2);

    p.preferences.SetString("Feedback::BlockUntil", "  03/05/2026   14:07:09 ");
    EXPECT_EQ(blockUntil.Value(), DateTime(2026, 3, 5, 14, 7, 9)) << "white space is allowed";
    // Text that cannot be parsed reads as the default, without an exception.
    p.preferences.SetString("Feedback::BlockUntil", "next Tuesday");
    EXPECT_EQ(blockUntil.Value(), DateTime::MinValue());
    p.preferences.SetString("Feedback::BlockUntil", "14:07:09");
    EXPECT_EQ(blockUntil.Value(), DateTime(1, 1, 1, 14, 7, 9)) << "a missing date is not today";
}

TEST(ReactivePreference, TimeSpansAreStoredAsFloatDays) {
    PreferencesFixture p;
    ReactivePreferenceTimeSpan delay(p.preferences, "delay", TimeSpan(0, 30, 0));
    // No key is stored yet. Thirty minutes are 1/48 of a day, which a float cannot hold exactly,
    // yet the read has to give exactly thirty minutes again.
    EXPECT_EQ(delay.Value(), TimeSpan(0, 30, 0)) << "the default through its float days";
    // 36 hours are 1.5 days, which a float holds exactly.
    delay.SetValue(TimeSpan(36, 0, 0));
    EXPECT_FLOAT_EQ(p.preferences.GetFloat("delay"), 1.5f);
    EXPECT_EQ(delay.Value(), TimeSpan(36, 0, 0));
    p.preferences.SetString("delay", "not a float");
    EXPECT_EQ(delay.Value(), TimeSpan(0, 30, 0)) << "a key of another kind reads as the default";
}

// The default is true and the written value false, so the last check can pass only if the value
// came back from the file.
TEST(ReactivePreference, ValuesLastInTheDatabase) {
    test::TempFolder folder;
    {
        engine::Preferences preferences(engine::Preferences::FileIn(folder.Path()));
        ReactivePreferenceBool sound(preferences, "AudioController::Sound", true);
        sound.SetValue(false);
        // Saved while the store is open; the scope then closes it, so the second store has to load
        // from the file.
        preferences.Save();
    }
    engine::Preferences reopened(engine::Preferences::FileIn(folder.Path()));
    EXPECT_FALSE(ReactivePreferenceBool(reopened, "AudioController::Sound", true).Value());
}
