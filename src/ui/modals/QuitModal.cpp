/*
 * Connects the quit button when the screen starts and asks the application to quit on a click.
 */
#include "ui/modals/QuitModal.h"

#include "engine/log/Log.h"
#include "engine/objects/HandleField.h"
#include "engine/objects/World.h"
#include "engine/reflect/FieldVisitor.h"
#include "engine/ui/UiButton.h"

namespace bw {

void QuitModal::Fields(engine::FieldVisitor& v) {
    v("quitButton", quitButton);
}

void QuitModal::Start() {
    engine::UiButton* button = quitButton.Get();
    // The handle or the widget behind it may be empty; either case is logged and leaves the click
    // unconnected.
    engine::Button* widget = button ? button->Get() : nullptr;
    if (!widget) {
        engine::Log::Error("The quit screen has no button to quit with", Object().Name());
        return;
    }
    click = widget->OnClick.Connect([this] { Quit(); });
}

void QuitModal::Quit() {
    engine::Log::Info("The player quits the game", "QuitModal");
    GetWorld().Loop().Application().RequestQuit();
}

}  // namespace bw
