/*
 * Switches a list of scene objects from the enable, disable and update events of a component. Both
 * variants go through `SetControlledActive`; the delayed one adds a timer and a flag recording
 * that it has switched its objects on.
 */
#include "Core/Runtime/Common/SetSceneObjectActive.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Scenes/SceneObject.h"

#include <utility>

namespace Palomir
{

PMR_REFLECT(SceneObjectSwitch, Behaviour)
{
    PMR_FIELD(m_ControlledSceneObjects);
}

PMR_REFLECT(SetSceneObjectActive, SceneObjectSwitch)
{
}

PMR_REFLECT(DelaySetSceneObjectActive, SceneObjectSwitch)
{
    PMR_FIELD(m_DelayTime);
}

void SceneObjectSwitch::SetControlledActive(bool active) const
{
    for (const Ref<SceneObject>& controlled : m_ControlledSceneObjects)
    {
        if (controlled)
        {
            controlled->SetActive(active);
        }
    }
}

void SetSceneObjectActive::OnEnable()
{
    SetControlledActive(true);
}

void SetSceneObjectActive::OnDisable()
{
    SetControlledActive(false);
}

void DelaySetSceneObjectActive::OnEnable()
{
    m_DelayTimePassed = 0.0f;
    // Only what this component switched on is switched off, so the first enable leaves the objects
    // as they were.
    if (std::exchange(m_SceneObjectActive, false))
    {
        SetControlledActive(false);
    }
}

void DelaySetSceneObjectActive::Update()
{
    if (m_SceneObjectActive)
    {
        return;
    }
    m_DelayTimePassed += Time::deltaTime();
    // The comparison is strict: with a delay of 0 the objects come on at the first update whose
    // delta time is above zero.
    if (m_DelayTimePassed > m_DelayTime)
    {
        m_SceneObjectActive = true;
        SetControlledActive(true);
    }
}

} // namespace Palomir
