#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"

namespace bw {

// The SDK's one-button message dialog, found in the loaded scenes or copied from the template
// "Resources/GDPR/KorvenitDialog" (below "Backdrop/Panel": "Header", "Text" and "Button" with its label
// "ButtonText"). Its button hides and destroys it.
class KorvenitDialog : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Resources/GDPR/KorvenitDialog";

    // The current message dialog; none when there is no world or no template to make one from.
    static KorvenitDialog* Instance();

    void Show(const std::string& title, const std::string& message, const std::string& buttonText);
    void Hide();

protected:
    void OnDestroy() override;

private:
    // Taken once the copy is awake and enabled: taking the button makes its UI node, which follows its
    // object's state only from then on.
    void ConnectButton();
    void SetText(const char* path, const std::string& text);

    engine::Subscription button;
};

}  // namespace bw
