#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/DateTime.h"
#include "foundation/ReactivePreferenceBool.h"
#include "foundation/ReactivePreferenceDateTime.h"
#include "foundation/SingletonBehaviour.h"

namespace bw {

namespace engine {
class FieldVisitor;
}

// Whether and when the game asks the player for a rating, and what it does with the answer: it keeps the
// player's choice ("Feedback::KeepShow") and the day's block ("Feedback::BlockUntil") in the
// preferences, opens the store page, sends a review as an analytics event and composes it as an e-mail
// to the support address, and can show a review view of its own. The one instance of the run.
class FeedbackController final : public SingletonBehaviour<FeedbackController> {
public:
    static constexpr std::string_view KeepShowKey = "Feedback::KeepShow";
    static constexpr std::string_view BlockUntilKey = "Feedback::BlockUntil";
    static constexpr std::string_view StorePage = "market://details?id=";

    int32_t startupCooldownSeconds = 60;
    int32_t reshowCooldownSeconds = 86400;
    // The template of the controller's own review view (one with a FeedbackBehaviour); may be empty.
    std::string reviewTemplate;
    // How many of the latest error lines a review carries; 0 collects none.
    int32_t logMax = 0;
    // The analytics event of a review; blank sends none.
    std::string reviewAnalyticsEvent = "feedback";
    // The support address reviews are composed to; blank composes no mail.
    std::string reviewEmail;

    // Shows a review view in place of the controller's own, with the caller's data and whether it was forced.
    std::function<void(const std::any& userData, bool forced)> ShowReviewCustomAction;

    ~FeedbackController() override;
    void Fields(engine::FieldVisitor& v) override;

    // No asking during the start-up cooldown of this run nor before BlockUntil.
    bool IsCooldown() const;
    // True starts both cooldowns from now; false clears them.
    void SetIsCooldown(bool value);
    bool KeepShow() const;
    void SetKeepShow(bool value);
    engine::DateTime BlockUntil() const;
    void SetBlockUntil(const engine::DateTime& value);

    void ShowReviewCustom(bool forced, const std::any& userData = {});
    void ShowReviewNativeOrCustom();
    // There is no native review dialog: `successReaction` hears false at once.
    void ShowReviewNative(const std::function<void(bool)>& successReaction);
    void ShowReviewNativeOrStorePage();
    void ShowStorePage();
    void SendReview(const std::string& message);

    // The error lines collected for a review, oldest first.
    std::vector<std::string> ErrorLines() const;

    // What the application reports of itself.
    static std::string ApplicationId();
    static std::string ApplicationVersion();
    static std::string ProductName();
    static std::string CompanyName();
    // The processor and memory lines of a review.
    static std::string DeviceText();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    class ErrorQueue;
    // The two checks before asking; false (logged) when the player may not be asked now.
    bool MayAsk() const;
    double Now() const;

    std::unique_ptr<ReactivePreferenceBool> keepShow;
    std::unique_ptr<ReactivePreferenceDateTime> blockUntil;
    double availableShowTime = 0;
    std::shared_ptr<ErrorQueue> errors;
};

}  // namespace bw
