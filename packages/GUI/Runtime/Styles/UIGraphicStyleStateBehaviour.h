#pragma once

#include "Engine/Objects/EngineEvent.h"
#include "Engine/Scenes/Behaviour.h"
#include "GUI/Runtime/Styles/UIGraphicStyleState.h"
#include "TextMesh/MeshText.h"
#include "Tween/Tween.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Palomir
{

class PmrSpriteMaterialGroup;

/// How a state's event record applies its sprite material relative to the state's own material.
enum class SpriteMaterialApplyMode : std::int32_t
{
    None = 0,
    BeforeStyleStateMaterial = 1,
    OverwriteStyleStateMaterial = 2,
    AfterStyleStateMaterial = 3,
};

/// Switches the graphic on its object between the states of a group by name, and fires per-state enter and leave
/// events.
class UIGraphicStyleStateBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    using StateChangeEvent = EngineEvent<>;

    /// Enter and leave events of one state, with the sprite material it applies.
    struct GraphicStyleStateChangeEvent
    {
        std::string stateName;
        SpriteMaterialApplyMode spriteMaterialApplyMode = SpriteMaterialApplyMode::None;
        std::string spriteMaterialGroupID;
        std::string spriteMaterialID;
        StateChangeEvent stateEnterEvent;
        StateChangeEvent stateLeaveEvent;
    };

    /// Puts the named state in force; the same name again does nothing unless `reset` is given.
    void Apply(const std::string& stateName, bool reset = false, bool runStateChangeAnim = true);

    /// This behaviour's own copy of a material: made from the first source, then given each later source's shader
    /// and properties. It is destroyed with the behaviour.
    Ref<Material> GetInstancedMaterial(const Ref<Material>& source);

    const std::string& initialStateNamePopup() const { return initialStateName; }
    void setInitialStateNamePopup(std::string name) { initialStateName = std::move(name); }
    const Ref<PmrSpriteMaterialGroup>& spriteMaterialGroup() const { return m_LocalSpriteMaterialGroup; }
    void setSpriteMaterialGroup(Ref<PmrSpriteMaterialGroup> group) { m_LocalSpriteMaterialGroup = std::move(group); }
    const Ref<UIGraphicStyleState>& CurrentState() const { return currentState; }
    void setCurrentState(Ref<UIGraphicStyleState> state) { currentState = std::move(state); }
    const std::optional<std::string>& currentStateName() const { return m_CurrentStateName; }
    const Ref<Graphic>& graphic() const { return m_Graphic; }
    /// The scale animations still running.
    std::size_t runningTweenCount() const { return m_RunningTweener.size(); }
    void RegisterTween(const Tween& tween);

    std::string initialStateName;
    bool aquireSpriteMaterialGroupFromWindows = false;
    Ref<UIGraphicStyleStateGroup> group;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AquireSpriteMaterialGroup();
    void FireStateEvents(const std::string& oldName, const std::string& newName, std::uint32_t serial);
    void ApplyPlainLook();
    void ApplyLookWithRecord(const GraphicStyleStateChangeEvent& record);
    void ApplyRecordSpriteMaterial(const GraphicStyleStateChangeEvent& record);
    void ApplyStateMaterial();
    void ApplyStateColor();
    void ApplyKeyword();

    Ref<PmrSpriteMaterialGroup> m_LocalSpriteMaterialGroup;
    std::optional<std::vector<GraphicStyleStateChangeEvent>> m_GraphicStyleStateChangeEvent;
    Ref<UIGraphicStyleState> currentState;
    Ref<Graphic> m_Graphic;
    bool m_HasCreateInstancedMaterial = false;
    Ref<Material> m_InstancedMaterial;
    std::vector<Tween> m_RunningTweener;
    std::optional<std::string> m_CurrentStateName;
    std::int8_t m_HasAquireSpriteMaterialGroup = -1;
    std::string m_LastMaterialKeyword;
    std::vector<Ref<MeshText>> m_ChildText;
    /// Counts state switches, so that one made by a leave handler stands.
    std::uint32_t m_ApplySerial = 0;
};

} // namespace Palomir
