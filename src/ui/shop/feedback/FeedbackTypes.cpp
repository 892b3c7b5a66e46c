/*
 * Registers the feedback components by name and adds the offer to the injectable kinds.
 */
#include "ui/shop/feedback/FeedbackTypes.h"

#include "scene/InjectableKinds.h"
#include "ui/shop/IOfferValidator.h"
#include "ui/shop/feedback/FeedbackBehaviour.h"
#include "ui/shop/feedback/FeedbackController.h"
#include "ui/shop/feedback/FeedbackOffer.h"
#include "ui/shop/feedback/FeedbackTrigger.h"
#include "ui/shop/feedback/FeedbackUI.h"

namespace bw::FeedbackTypes {

void Register(engine::TypeRegistry& registry) {
    // The strings are the registered names and stand apart from the C++ ones, so renaming a class
    // or its namespace does not change them.
    registry.Register<FeedbackController>("Game.UI.Shop.FeedbackController").Base<engine::Component>();
    registry.Register<FeedbackBehaviour>("Game.UI.Shop.FeedbackBehaviour").Base<engine::Component>();
    registry.Register<FeedbackTrigger>("Game.UI.Shop.FeedbackTrigger").Base<engine::Component>();
    registry.Register<FeedbackUI>("Game.UI.Shop.FeedbackUI").Base<engine::Component>();
    // An offer of the UI scope, which the offer pipeline finds among the scope's validators.
    registry.Register<FeedbackOffer>("Game.UI.Shop.FeedbackOffer").Base<engine::Component>();
    // Lists the offer under both of its bases, since registering it as a component names neither
    // of them.
    InjectableKinds::Add<FeedbackOffer, IOfferValidator, OfferModal>();
}

}  // namespace bw::FeedbackTypes
