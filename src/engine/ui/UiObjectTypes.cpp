/*
 * Fills the type registry with the UI components that scene objects can carry, tying each C++ type
 * to a string name and a base type.
 */
#include "engine/ui/UiObjectTypes.h"

#include "engine/ui/ImageEffect.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiHorizontalLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiLayoutElement.h"
#include "engine/ui/UiRectMask.h"
#include "engine/ui/UiScrollRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiVerticalLayout.h"

namespace bw::engine::UiObjectTypes {

// The strings are what templates and scenes refer to, so they must stay in step with that data:
// changing one here leaves existing references to the old name without their type.
void Register(TypeRegistry& types) {
    types.Register<UiElement>("Engine.UI.UiElement").Base<Component>();
    // A canvas is registered as a kind of UiElement, while the other types here name Component
    // directly as their base.
    types.Register<UiCanvas>("Engine.UI.UiCanvas").Base<UiElement>();
    types.Register<UiImage>("Engine.UI.UiImage").Base<Component>();
    types.Register<UiText>("Engine.UI.UiText").Base<Component>();
    types.Register<UiButton>("Engine.UI.UiButton").Base<Component>();
    types.Register<UiCanvasGroup>("Engine.UI.UiCanvasGroup").Base<Component>();
    types.Register<UiGridLayout>("Engine.UI.UiGridLayout").Base<Component>();
    types.Register<UiVerticalLayout>("Engine.UI.UiVerticalLayout").Base<Component>();
    types.Register<UiHorizontalLayout>("Engine.UI.UiHorizontalLayout").Base<Component>();
    types.Register<UiLayoutElement>("Engine.UI.UiLayoutElement").Base<Component>();
    types.Register<UiScrollRect>("Engine.UI.UiScrollRect").Base<Component>();
    types.Register<UiRectMask>("Engine.UI.UiRectMask").Base<Component>();
    types.Register<UiImageEffect>("Engine.UI.UiImageEffect").Base<Component>();
    types.Register<UiInputField>("Engine.UI.UiInputField").Base<Component>();
}

}  // namespace bw::engine::UiObjectTypes
