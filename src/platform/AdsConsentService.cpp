/*
 * Plays the ads consent flow from a script instead of asking a server: an update takes over the
 * scripted status, a loaded form leads back into the service, and the choice ends in the consent
 * manager. The calls build on each other, since a form loads only after an update without error.
 * Showing a form answers from the script or draws two buttons and waits for a tap; both ways meet
 * in one step that stores the choice before the status becomes Obtained. Failures travel as error
 * texts through the callbacks, where an empty text means success.
 */
#include "platform/AdsConsentService.h"

#include <nlohmann/json.hpp>

#include "engine/io/FileSystem.h"
#include "engine/io/InputLimits.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "platform/UiNodes.h"

namespace bw::platform {
namespace {

constexpr const char* Context = "AdsConsentService";
constexpr size_t MaxScriptBytes = 4096;

// The match is exact and case-sensitive: "Required" is found, "required" gives none, and Read then
// refuses the whole script.
std::optional<ConsentStatus> StatusNamed(const std::string& name) {
    if (name == "Unknown") return ConsentStatus::Unknown;
    if (name == "NotRequired") return ConsentStatus::NotRequired;
    if (name == "Required") return ConsentStatus::Required;
    if (name == "Obtained") return ConsentStatus::Obtained;
    return std::nullopt;
}

}  // namespace

std::optional<AdsConsentScript> AdsConsentScript::Read(const std::filesystem::path& file) {
    if (!engine::FileSystem::Exists(file)) return std::nullopt;
    std::string text;
    if (auto status = engine::FileSystem::ReadAll(file, text, MaxScriptBytes); !status) {
        engine::Log::Error(status.message, Context);
        return std::nullopt;
    }
    // Both the syntax errors and the type errors of the JSON library arrive as exceptions, so one
    // wrong value, such as a text for "form_available", drops the whole script rather than that
    // field alone.
    try {
        engine::InputLimits{MaxScriptBytes, 4}.CheckJsonText(text, file.string());
        const auto json = nlohmann::json::parse(text);
        AdsConsentScript script;
        script.updateError = json.value("update_error", "");
        script.formAvailable = json.value("form_available", false);
        script.loadError = json.value("load_error", "");
        // Absent keys keep their defaults: "{}" is a usable script with no errors, no form
        // available and the status Required.
        const auto status = StatusNamed(json.value("status", "Required"));
        if (!status) throw std::runtime_error("\"status\" names no consent status");
        script.status = *status;
        script.showError = json.value("show_error", "");
        // Absence has a meaning of its own here (the form is drawn), so there is no default. An
        // "answer" of null counts as present, fails the conversion to bool and rejects the file.
        if (json.contains("answer")) script.answer = json.at("answer").get<bool>();
        return script;
    } catch (const std::exception& error) {
        engine::Log::Error(file.string() + ": " + error.what(), Context);
        return std::nullopt;
    }
}

AdsConsentService::AdsConsentService(GConsentManager& manager, AdsConsentScript script)
    : manager(manager), script(std::move(script)) {}

// A failed update makes the form unavailable again, even after an earlier success, but leaves the
// status as it was. A status of Obtained outlives later updates, so a player who has answered is
// not put back to the scripted Required.
void AdsConsentService::RequestConsentInfoUpdate(bool /*tagForUnderAgeOfConsent*/, const Done& done) {
    ++updates;
    updated = script.updateError.empty();
    if (updated && status != ConsentStatus::Obtained) status = script.status;
    done(script.updateError);
}

// The scripted error wins over the missing form, and the attempt is counted either way. On failure
// the callback gets a null form together with the text.
void AdsConsentService::LoadForm(const Loaded& done) {
    ++loads;
    if (!script.loadError.empty() || !IsConsentFormAvailable()) {
        done(nullptr, script.loadError.empty() ? "no consent form is available" : script.loadError);
        return;
    }
    // The form holds only a reference to this service, so sharing the form does not keep the
    // service alive: the service must outlive it.
    done(std::make_shared<AdsConsentForm>(*this), "");
}

void AdsConsentForm::Show(Dismissed onDismissed) {
    service.Show(std::move(onDismissed));
}

// The order decides: a scripted error beats a scripted answer, and an answer beats drawing, so a
// script with an answer needs no UI.
void AdsConsentService::Show(AdsConsentForm::Dismissed onDismissed) {
    ++shows;
    if (!script.showError.empty()) {
        onDismissed(script.showError);
    } else if (script.answer) {
        Answer(*script.answer, onDismissed);
    } else if (ui) {
        Draw(std::move(onDismissed));
    } else {
        onDismissed("the consent form has no screen to show on");
    }
}

// The first argument to Store is true for either choice; only the second depends on the button. If
// storing fails, the status stays unchanged and the dismissal carries the error.
void AdsConsentService::Answer(bool personalized, const AdsConsentForm::Dismissed& onDismissed) {
    if (!manager.Store(true, personalized)) {
        onDismissed("the consent choice could not be stored");
        return;
    }
    status = ConsentStatus::Obtained;
    onDismissed("");
}

// The form as the player sees it: a panel over the screen with the question and two buttons.
void AdsConsentService::Draw(AdsConsentForm::Dismissed onDismissed) {
    engine::UiNode& form = ui->AddCanvas("AdsConsentForm", 1000);
    form.AddComponent<engine::Image>().color = engine::Color::FromBytes(0, 0, 0, 160);
    engine::UiNode& panel = Area(form, "Panel", {0.08f, 0.3f}, {0.92f, 0.7f});
    panel.AddComponent<engine::Image>().color = engine::Color::FromBytes(245, 245, 248);
    Label(Area(panel, "Question", {0.05f, 0.45f}, {0.95f, 0.95f}),
          "<color=#202020>Our partners would like to use your data to show ads made for you. Do you "
          "consent?</color>",
          20);
    // Each button is 0.42 of the panel wide: from 0.05 to 0.47 and from 0.53 to 0.95, which leaves
    // equal margins and a gap of 0.06.
    auto choice = [&](const std::string& name, const std::string& text, float left, bool personalized) {
        engine::UiNode& node = Area(panel, name, {left, 0.08f}, {left + 0.42f, 0.35f});
        auto& face = node.AddComponent<engine::Image>();
        face.color =
            personalized ? engine::Color::FromBytes(50, 132, 255) : engine::Color::FromBytes(150, 150, 160);
        auto& button = node.AddComponent<engine::Button>();
        button.targetGraphic = &face;
        Label(Area(node, name + "Label", {0, 0}, {1, 1}), text, 20);
        // The click comes after Draw has returned, so the flag and the dismissal are captured by
        // value. Keeping the subscription in formButtons holds the connection until a tap clears
        // both buttons' entries.
        formButtons.push_back(button.OnClick.Connect([this, &form, personalized, onDismissed] {
            // Ending the subscriptions ends this callback's captures: what it needs is copied first.
            AdsConsentService* self = this;
            const bool chosen = personalized;
            const auto dismissed = onDismissed;
            form.Destroy();
            self->formButtons.clear();
            self->Answer(chosen, dismissed);
        }));
    };
    choice("ConsentButton", "Consent", 0.05f, true);
    choice("DoNotConsentButton", "Do not consent", 0.53f, false);
}

}  // namespace bw::platform
