#include "ui/widgets/WidgetTypes.h"

#include "ui/widgets/Badge.h"
#include "ui/widgets/ButtonActivator.h"
#include "ui/widgets/ButtonColor.h"
#include "ui/widgets/ButtonFX.h"
#include "ui/widgets/ButtonInteractableAction.h"
#include "ui/widgets/CallModuleInteractButton.h"
#include "ui/widgets/DisappearWhenModalObscured.h"
#include "ui/widgets/HiddenModalRemote.h"
#include "ui/widgets/ModalAnimator.h"
#include "ui/widgets/ModalSound.h"
#include "ui/widgets/ProgressBarFlow.h"
#include "ui/widgets/RelativeDrawOrder.h"
#include "ui/widgets/SliderUI.h"
#include "ui/widgets/Tab.h"
#include "ui/widgets/TabsGroup.h"
#include "ui/widgets/TextMeshUpdateComponent.h"
#include "ui/widgets/ToggleSound.h"
#include "ui/widgets/TradeButtonColor.h"
#include "ui/widgets/UiLocalizeText.h"
#include "ui/widgets/UiSlider.h"
#include "ui/widgets/UiTradeButton.h"

namespace bw::WidgetTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<Badge>("Game.UI.Badge").Base<engine::Component>();
    registry.Register<ButtonColor>("Game.UI.ButtonColor").Base<engine::Component>();
    registry.Register<TradeButtonColor>("Game.UI.TradeButtonColor").Base<engine::Component>();
    registry.Register<UiTradeButton>("Game.UI.TradeButton").Base<engine::Component>();
    registry.Register<ButtonFX>("Game.UI.ButtonFX").Base<engine::Component>();
    registry.Register<ButtonInteractableAction>("Game.UI.ButtonInteractableAction").Base<engine::Component>();
    registry.Register<ButtonActivator>("Game.UI.ButtonActivator").Base<engine::Component>();
    registry.Register<CallModuleInteractButton>("Game.UI.CallModuleInteractButton").Base<engine::Component>();
    registry.Register<Tab>("Game.UI.Tab").Base<engine::Component>();
    registry.Register<TabsGroup>("Game.UI.TabsGroup").Base<engine::Component>();
    registry.Register<SliderUI>("Game.UI.SliderUI").Base<engine::Component>();
    registry.Register<ProgressBarFlow>("Game.UI.ProgressBarFlow").Base<engine::Component>();
    registry.Register<ModalAnimator>("Game.UI.ModalAnimator").Base<engine::Component>();
    registry.Register<ModalSound>("Game.UI.ModalSound").Base<engine::Component>();
    registry.Register<DisappearWhenModalObscured>("Game.UI.DisappearWhenModalObscured")
        .Base<engine::Component>();
    registry.Register<HiddenModalRemote>("Game.UI.HiddenModalRemote").Base<engine::Component>();
    registry.Register<RelativeDrawOrder>("Game.UI.RelativeDrawOrder").Base<engine::Component>();
    registry.Register<ToggleSound>("Game.UI.ToggleSound").Base<engine::Component>();
    registry.Register<TextMeshUpdateComponent>("Game.UI.TextMeshUpdateComponent").Base<engine::Component>();
    registry.Register<UiLocalizeText>("Game.UI.LocalizeText").Base<engine::Component>();
    registry.Register<UiTradeButton>("Game.UI.TradeButton").Base<engine::Component>();
    registry.Register<UiSlider>("Game.UI.Slider").Base<engine::Component>();
}

}  // namespace bw::WidgetTypes
