/*
 * Shows a message with one button on a single shared dialog object. Instance returns the
 * remembered dialog, or finds one in the world, or copies the template; Show then connects the
 * button, fills in the texts and activates it. Hide ends its life, so the pointer from Instance
 * should not be kept past that, and the next message starts with Instance again.
 */
#include "sdk/consent/KorvenitDialog.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/log/Log.h"
#include "engine/objects/Handle.h"
#include "engine/objects/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "foundation/SingletonUtility.h"

namespace bw {
namespace {

constexpr const char* Context = "KorvenitDialog";

engine::Handle<KorvenitDialog>& Current() {
    static engine::Handle<KorvenitDialog> current;
    return current;
}

}  // namespace

KorvenitDialog* KorvenitDialog::Instance() {
    // A hidden dialog exists until the frame ends, hence the IsDestroying test beside the null
    // test.
    if (KorvenitDialog* dialog = Current().Get(); dialog && !dialog->Object().IsDestroying()) return dialog;
    engine::World* world = SingletonUtility::World();
    engine::AssetDatabase* assets = SingletonUtility::Assets();
    if (!world) return nullptr;
    KorvenitDialog* dialog = nullptr;
    for (KorvenitDialog* found : world->FindComponents<KorvenitDialog>(true)) {
        // The last usable dialog found wins, as the loop runs to its end.
        if (!found->Object().IsDestroying()) dialog = found;
    }
    if (!dialog && assets && SingletonUtility::HasResource(TemplatePath)) {
        auto resource = assets->LoadTemplate(TemplatePath);
        engine::SceneObject* copy = resource ? resource->Instantiate(*world) : nullptr;
        dialog = copy ? copy->GetComponent<KorvenitDialog>() : nullptr;
        // A copy without the component would otherwise stay in the world unused.
        if (copy && !dialog) world->Destroy(*copy);
    }
    if (!dialog) {
        engine::Log::Error(std::string("No message dialog: the template ") + TemplatePath + " is missing",
                           Context);
        return nullptr;
    }
    Current() = engine::Handle<KorvenitDialog>(dialog);
    return dialog;
}

void KorvenitDialog::ConnectButton() {
    // Show may be called again on the same dialog; one active connection is enough.
    if (button.IsActive()) return;
    engine::SceneObject* object = Object().Find("Backdrop/Panel/Button");
    engine::UiElement* element = object ? engine::UiElement::Of(*object) : nullptr;
    if (!element) {
        engine::Log::Error("The message dialog has no Button", Context);
        return;
    }
    button = element->Widget<engine::Button>().OnClick.Connect([this] { Hide(); });
}

void KorvenitDialog::OnDestroy() {
    // The connected action holds a plain `this`, so it goes before the component does.
    button.Reset();
    if (Current().Get() == this) Current() = {};
}

void KorvenitDialog::SetText(const char* path, const std::string& text) {
    engine::SceneObject* object = Object().Find(path);
    engine::UiElement* element = object ? engine::UiElement::Of(*object) : nullptr;
    if (!element) {
        // A missing element costs its own text alone: the error is logged and Show goes on with
        // the others.
        engine::Log::Error(std::string("The message dialog has no ") + path, Context);
        return;
    }
    element->Widget<engine::Text>().SetText(text);
}

void KorvenitDialog::Show(const std::string& title, const std::string& message,
                          const std::string& buttonText) {
    ConnectButton();
    SetText("Backdrop/Panel/Header", title);
    SetText("Backdrop/Panel/Text", message);
    SetText("Backdrop/Panel/Button/ButtonText", buttonText);
    Object().SetParent(nullptr, true);
    GetWorld().KeepAcrossLoads(Object());
    Object().SetActive(true);
}

void KorvenitDialog::Hide() {
    Object().SetActive(false);
    // Forgotten at once, so a message shown in the same frame gets another dialog instead of the
    // one about to go.
    if (Current().Get() == this) Current() = {};
    GetWorld().Destroy(Object());
}

}  // namespace bw
