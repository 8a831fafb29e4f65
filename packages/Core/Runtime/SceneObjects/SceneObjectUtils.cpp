/*
 * Asks the tween library about each component in an object's hierarchy, so that tweens still
 * running on it show up in the log.
 */
#include "Core/Runtime/SceneObjects/SceneObjectUtils.h"

#include "Base/Text/Format.h"
#include "Tween/Tweens.h"

namespace Palomir
{

void SceneObjectUtils::LogTween(const Ref<SceneObject>& go)
{
    for (const Ref<Component>& component : go->GetComponentsInChildren<Component>(true))
    {
        if (Tweens::IsTweening(component))
        {
            EngineLog::Warning(Format("Tweening error {0} {1}", component->name(), component));
        }
    }
}

} // namespace Palomir
