#pragma once

#include "Core/Runtime/SceneObjects/PmrNamedEngineEvent.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Holds authored events that game code and animations fire by name.
class PmrNamedEngineEventBehaviour : public Behaviour, public IPmrNamedEngineEventGroup
{
    PMR_DESCRIBED;

public:
    Ref<SceneObject> sceneObject() const override { return Behaviour::sceneObject(); }
    const std::vector<PmrNamedEngineEvent>& namedEngineEvent() const override { return m_NamedEngineEvent; }
    /// Fires every event of that name, in order.
    void InvokeNamedEngineEvent(std::string_view key) override;

private:
    std::vector<PmrNamedEngineEvent> m_NamedEngineEvent;
};

} // namespace Palomir
