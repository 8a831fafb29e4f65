#pragma once

#include "Base/Reflection/Described.h"
#include "Core/Runtime/EditModeOnly/RenderableSimulatorData.h"

namespace Palomir
{

/// The model of an editor's preview panel. The editor sets the fields and calls the matching handler. Outside an editor
/// nothing is ever baked, and so nothing is shown.
class RenderableSimulatorDataViewer : public virtual Object
{
    PMR_DESCRIBED;

public:
    explicit RenderableSimulatorDataViewer(Ref<SceneObject> target = nullptr) : m_SceneObject(std::move(target)) {}

    void Bake();

    void OnPlaybackTimeChanged();

    /// These two drop what was baked.
    void OnPlaybackMaxChanged() { m_RenderableSimulatorData = nullptr; }
    void OnSceneObjectChanged() { m_RenderableSimulatorData = nullptr; }

private:
    Ref<SceneObject> m_SceneObject;
    float m_EditorPlaybackDynamicProgressBar = 0.0f; ///< The time that is shown, between the next two.
    float m_EditorPlaybackMin = 0.0f;
    float m_EditorPlaybackMax = RenderableSimulatorData::k_DefaultSimulationTime;
    Ref<RenderableSimulatorData> m_RenderableSimulatorData;
};

} // namespace Palomir
