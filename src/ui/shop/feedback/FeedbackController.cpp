/*
 * Decides whether a review may be asked for, shows the view and delivers the answer. A request
 * that is not forced passes MayAsk, and a view that was shown starts two cooldowns, one in memory
 * and one in the preferences. A written review leaves by two independent ways, an analytics event
 * and a composed mail, each skipped when its setting is blank. Awake creates the stored values;
 * without preferences the getters fall back to defaults that allow asking.
 */
#include "ui/shop/feedback/FeedbackController.h"

#include <deque>
#include <mutex>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/io/Preferences.h"
#include "engine/log/ILogSink.h"
#include "engine/log/Log.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "foundation/SingletonUtility.h"
#include "platform/DeviceInfo.h"
#include "platform/SystemBrowser.h"
#include "platform/analytics/AmplitudeClient.h"
#include "sdk/JsonValue.h"
#include "sdk/KorvenitLocator.h"
#include "ui/shop/feedback/MailtoAddress.h"

namespace bw {

// The latest error lines of the log, for a review. The log writes from any thread.
class FeedbackController::ErrorQueue final : public engine::ILogSink {
public:
    explicit ErrorQueue(size_t max) : max(max) {}

    // Other levels are turned away before the lock is taken, so they never wait for a reader.
    void Write(const engine::LogEntry& entry) override {
        if (entry.level != engine::LogLevel::Error) return;
        std::lock_guard lock(mutex);
        // Appending first and trimming afterwards keeps the newest lines: with max 2, a third
        // error pushes out the first.
        lines.push_back(entry.message + " " + entry.stack);
        while (lines.size() > max) lines.pop_front();
    }
    std::vector<std::string> Lines() const {
        // The copy is made under the lock, so the caller can go through it while other threads go
        // on writing.
        std::lock_guard lock(mutex);
        return {lines.begin(), lines.end()};
    }

private:
    const size_t max;
    mutable std::mutex mutex;
    std::deque<std::string> lines;
};

FeedbackController::~FeedbackController() {
    // The sink is shared with the log, so it is taken out here as well as in OnDisable. It is null
    // when no OnEnable ran with a positive logMax.
    if (errors) engine::Log::RemoveSink(errors);
}

void FeedbackController::Fields(engine::FieldVisitor& v) {
    v("startupCooldownSeconds", startupCooldownSeconds);
    v("reshowCooldownSeconds", reshowCooldownSeconds);
    v("reviewTemplate", reviewTemplate);
    v("logMax", logMax);
    v("reviewAnalyticsEvent", reviewAnalyticsEvent);
    v("reviewEmail", reviewEmail);
}

void FeedbackController::Awake() {
    SingletonBehaviour::Awake();
    // The defaults, true and the earliest date, let a player with nothing stored be asked.
    if (auto* preferences = GetWorld().Services().Find<engine::Preferences>()) {
        keepShow = std::make_unique<ReactivePreferenceBool>(*preferences, std::string(KeepShowKey), true);
        blockUntil = std::make_unique<ReactivePreferenceDateTime>(*preferences, std::string(BlockUntilKey),
                                                                  engine::DateTime::MinValue());
    } else {
        engine::Log::Warning("FeedbackController: no preferences, the player's choice is not kept");
    }
}

void FeedbackController::OnEnable() {
    // With no lines to keep there is no queue at all, and ErrorLines answers with an empty list.
    // The check also keeps a negative logMax from becoming a huge size_t.
    if (logMax <= 0) return;
    // The queue outlives a disable, so lines collected before it are still there after the next
    // enable; errors logged in between are not collected.
    if (!errors) errors = std::make_shared<ErrorQueue>(static_cast<size_t>(logMax));
    engine::Log::AddSink(errors);
}

void FeedbackController::OnDisable() {
    if (errors) engine::Log::RemoveSink(errors);
}

std::vector<std::string> FeedbackController::ErrorLines() const {
    return errors ? errors->Lines() : std::vector<std::string>{};
}

double FeedbackController::Now() const {
    return GetWorld().Loop().GetTime().UnscaledNow();
}

bool FeedbackController::IsCooldown() const {
    // Two clocks are compared: the loop's seconds, which count for this run, and the UTC date,
    // which holds across runs. Either one is enough to block, and each stops blocking at the very
    // moment it names.
    return Now() < availableShowTime || engine::DateTime::UtcNow() < BlockUntil();
}

void FeedbackController::SetIsCooldown(bool value) {
    if (value) {
        // With the default settings this blocks for 60 seconds of loop time and for 86400 seconds,
        // one day, of UTC time. Without preferences the date is dropped and just the 60 seconds
        // count.
        availableShowTime = Now() + startupCooldownSeconds;
        SetBlockUntil(engine::DateTime::UtcNow().AddSeconds(reshowCooldownSeconds));
    } else {
        availableShowTime = 0;
        SetBlockUntil(engine::DateTime::MinValue());
    }
}

bool FeedbackController::KeepShow() const {
    // Without preferences the answer stays true, and a value given to SetKeepShow is dropped.
    return keepShow ? keepShow->Value() : true;
}

void FeedbackController::SetKeepShow(bool value) {
    if (keepShow) keepShow->SetValue(value);
}

engine::DateTime FeedbackController::BlockUntil() const {
    return blockUntil ? blockUntil->Value() : engine::DateTime::MinValue();
}

void FeedbackController::SetBlockUntil(const engine::DateTime& value) {
    if (blockUntil) blockUntil->SetValue(value);
}

bool FeedbackController::MayAsk() const {
    // The player's choice is tested first, so the log names it even when a cooldown runs too.
    if (!KeepShow()) {
        engine::Log::Info("FeedbackController: show is skipped");
        return false;
    }
    if (IsCooldown()) {
        engine::Log::Info("FeedbackController: show is under cooldown");
        return false;
    }
    return true;
}

// A forced request skips the choice and the cooldown, but still starts new cooldowns once it is
// shown. The custom action takes precedence over the template.
void FeedbackController::ShowReviewCustom(bool forced, const std::any& userData) {
    if (!forced && !MayAsk()) return;
    if (ShowReviewCustomAction) {
        ShowReviewCustomAction(userData, forced);
    } else {
        engine::AssetDatabase* assets = SingletonUtility::Assets();
        std::shared_ptr<const engine::Template> view =
            assets && !reviewTemplate.empty() ? assets->LoadTemplate(reviewTemplate) : nullptr;
        // An empty path, absent assets, a failed load and a failed instantiation all end here.
        // Returning before SetIsCooldown leaves the next request free to try again.
        if (!view || !view->Instantiate(GetWorld())) {
            engine::Log::Error(
                Object().Name() +
                ": the review template is missing and no custom action is set, no review is shown");
            return;
        }
    }
    SetIsCooldown(true);
}

void FeedbackController::ShowReviewNativeOrCustom() {
    if (!MayAsk()) return;
    ShowReviewCustom(false);
}

void FeedbackController::ShowReviewNative(const std::function<void(bool)>& successReaction) {
    if (successReaction) successReaction(false);
}

// With no native dialog to try, this goes straight to the store page.
void FeedbackController::ShowReviewNativeOrStorePage() {
    ShowStorePage();
}

void FeedbackController::ShowStorePage() {
    if (auto* browser = GetWorld().Services().Find<platform::SystemBrowser>())
        browser->Open(std::string(StorePage) + ApplicationId());
}

std::string FeedbackController::DeviceText() {
    using platform::DeviceInfo;
    // The text has two lines, such as "CPU:Namex8@2400" and "RAM+V:4096+1024", each ended by a
    // line break.
    std::string text = "CPU:" + DeviceInfo::ProcessorType() + "x" +
                       std::to_string(DeviceInfo::ProcessorCount()) + "@" +
                       std::to_string(DeviceInfo::ProcessorFrequency()) + "\n";
    text += "RAM+V:" + std::to_string(DeviceInfo::SystemMemorySize()) + "+" +
            std::to_string(DeviceInfo::GraphicsMemorySize()) + "\n";
    return text;
}

void FeedbackController::SendReview(const std::string& message) {
    std::string device = DeviceText();
    if (reviewAnalyticsEvent.find_first_not_of(" \t\r\n") != std::string::npos) {
        JsonList log;
        // ErrorLines returns a copy, so its strings can be moved into the event without touching
        // the queue.
        for (std::string& line : ErrorLines()) log.push_back(JsonValue(std::move(line)));
        AnalyticsArgs args;
        args.emplace_back("message", JsonValue(message));
        args.emplace_back("metadata", JsonValue(device));
        args.emplace_back("log", JsonValue(std::move(log)));
        KorvenitLocator::getPlugin().SendEvent(reviewAnalyticsEvent, std::vector<AnalyticsNetwork>{}, args);
    }
    const auto* amplitude = GetWorld().Services().Find<platform::AmplitudeClient>();
    // Added after the event was sent, so the device id goes into the mail alone; without a client
    // the line ends after the colon.
    device += "Amplitude:" + (amplitude ? amplitude->getDeviceId() : std::string()) + "\n";
    // Checked only now, so a blank address stops the mail but not the event above.
    if (reviewEmail.find_first_not_of(" \t\r\n") == std::string::npos) return;
    std::string subject = "Feedback " + ApplicationId() + " v" + ApplicationVersion() + " (" +
                          platform::DeviceInfo::PlatformName() + ")";
    // The player's words stay readable and the device text follows in Base64. The collected error
    // lines are not part of the mail.
    std::string body = message + "\n\nDebug data:\n" + MailtoAddress::Base64(device);
    if (auto* browser = GetWorld().Services().Find<platform::SystemBrowser>())
        browser->Open(MailtoAddress::Compose(reviewEmail, subject, body));
}

std::string FeedbackController::ApplicationId() {
    return BW_APPLICATION_ID;
}

std::string FeedbackController::ApplicationVersion() {
    return BW_APPLICATION_VERSION;
}

std::string FeedbackController::ProductName() {
    return BW_PRODUCT_NAME;
}

std::string FeedbackController::CompanyName() {
    return BW_COMPANY_NAME;
}

}  // namespace bw
