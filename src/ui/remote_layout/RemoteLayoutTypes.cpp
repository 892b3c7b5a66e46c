/*
 * Adds one component type to the registry under its content name, with engine::Component as its
 * declared base class.
 */
#include "ui/remote_layout/RemoteLayoutTypes.h"

#include "ui/remote_layout/WidgetChangePositionForKey.h"

namespace bw::RemoteLayoutTypes {

void Register(engine::TypeRegistry& registry) {
    registry.Register<WidgetChangePositionForKey>("Game.UI.RemoteLayout.WidgetChangePositionForKey")
        .Base<engine::Component>();
}

}  // namespace bw::RemoteLayoutTypes
