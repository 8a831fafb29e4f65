/*
 * Connects the panel's fields to a bake: the upper limit of the progress bar is the length that
 * gets baked, and moving the bar evaluates the baked data at that time. Before a bake, moving it
 * does nothing.
 */
#include "Core/Runtime/EditModeOnly/RenderableSimulatorDataViewer.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Application/Application.h"
#include "Engine/Scenes/SceneObject.h"

namespace Palomir
{

PMR_REFLECT(RenderableSimulatorDataViewer)
{
    PMR_FIELD(m_SceneObject);
    PMR_FIELD(m_EditorPlaybackDynamicProgressBar);
    PMR_FIELD(m_EditorPlaybackMin);
    PMR_FIELD(m_EditorPlaybackMax);
}

void RenderableSimulatorDataViewer::Bake()
{
    if (Application::isEditor() && m_SceneObject)
    {
        m_RenderableSimulatorData = New<RenderableSimulatorData>(m_SceneObject, m_EditorPlaybackMax);
        m_RenderableSimulatorData->Bake();
    }
}

void RenderableSimulatorDataViewer::OnPlaybackTimeChanged()
{
    if (m_RenderableSimulatorData)
    {
        m_RenderableSimulatorData->Evaluate(m_EditorPlaybackDynamicProgressBar);
    }
}

} // namespace Palomir
