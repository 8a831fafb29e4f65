/*
 * Keeps one shared pair of services, a debug drawer and a world, which can be replaced while
 * running. The getters hand out counted references, so a caller's service outlives its
 * replacement.
 */
#include "Core/Runtime/EasyCollider2D/EasyColliderLocator.h"

#include "Base/Objects/Lifetime.h"

namespace Palomir::EasyCollider2D
{
namespace
{
struct Services
{
    Ref<IVisualDebugService> debugger;
    Ref<IEasyColliderWorldService> world = New<EasyColliderLocator::EditModeWorldService>();
};
} // namespace

Ref<IVisualDebugService> EasyColliderLocator::debugger()
{
    return Immortal<Services>().debugger;
}

Ref<IEasyColliderWorldService> EasyColliderLocator::world()
{
    return Immortal<Services>().world;
}

void EasyColliderLocator::SetService(Ref<IVisualDebugService> service)
{
    Immortal<Services>().debugger = std::move(service);
}

void EasyColliderLocator::SetService(Ref<IEasyColliderWorldService> service)
{
    // Must not be empty, since Shape::GroundHeight calls the world without a check.
    Immortal<Services>().world = std::move(service);
}
} // namespace Palomir::EasyCollider2D
