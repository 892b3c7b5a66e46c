#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/objects/Component.h"

namespace bw {

// The SDK's one-button message dialog, found in the loaded scenes or copied from the template
// "Resources/GDPR/KorvenitDialog" (children "Header", "Text" and "Button" with its label "ButtonText").
// Its button hides and destroys it.
class KorvenitDialog : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Resources/GDPR/KorvenitDialog";

    // The current message dialog; none when there is no world or no template to make one from.
    static KorvenitDialog* Instance();

    void Show(const std::string& title, const std::string& message, const std::string& buttonText);
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetText(const char* path, const std::string& text);

    engine::Subscription button;
};

}  // namespace bw
