/*
 * Keeps the scene editor's configuration service in one shared slot that holds an `EmptyServices`
 * from the start, so callers can use it without a null check unless a setter stores null.
 */
#include "SceneSystem/Runtime/Services/SESceneEditorLocator.h"

#include "Base/Objects/Lifetime.h"

namespace Palomir
{

namespace
{

struct ConfigSlot
{
    Ref<ISESceneEditorConfigService> service = New<SESceneEditorLocator::EmptyServices>();
};

} // namespace

const Ref<ISESceneEditorConfigService>& SESceneEditorLocator::configService()
{
    return Slot();
}

void SESceneEditorLocator::setConfigService(Ref<ISESceneEditorConfigService> service)
{
    Slot() = std::move(service);
}

Ref<ISESceneEditorConfigService>& SESceneEditorLocator::Slot()
{
    return Immortal<ConfigSlot, SESceneEditorLocator>().service;
}

} // namespace Palomir
