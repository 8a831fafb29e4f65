#include "PoolSystem/Runtime/SpawnPools/InstanceHandler.h"

#include "Base/Objects/Lifetime.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "Engine/Canvas/RectTransform.h"

namespace Palomir
{

InstanceHandler::InstantiateDelegate& InstanceHandler::InstantiateDelegates()
{
    return Immortal<InstantiateDelegate, InstanceHandler>();
}

InstanceHandler::DestroyDelegate& InstanceHandler::DestroyDelegates()
{
    return Immortal<DestroyDelegate, InstanceHandler>();
}

Ref<SceneObject> InstanceHandler::InstantiateTemplate(const Ref<SceneObject>& template_, Vector3 position,
                                                      Quaternion rotation)
{
    return InstantiateDelegates() ? InstantiateDelegates()(template_, position, rotation)
                                  : CloneUtility::CloneSceneObject(template_, position, rotation);
}

void InstanceHandler::DestroyInstance(const Ref<SceneObject>& instance)
{
    if (DestroyDelegates())
    {
        DestroyDelegates()(instance);
    }
    else
    {
        Destroy(instance);
    }
}

void InstanceHandler::SetParent(const Ref<Transform>& instance, const Ref<Transform>& parent)
{
    instance->SetParent(parent, !instance.Is<RectTransform>());
}

} // namespace Palomir
