#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Maths/Vector3.h"
#include "Engine/Objects/Asset.h"
#include "Engine/Rendering/Material.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Palomir
{

class UIGraphicStyleStateBehaviour;

/// What entering a state does to a selectable control on the graphic's object.
enum class SelectableInteractableMode : std::int32_t
{
    DontCare = 0,
    Disable = 1,
    Enable = 2,
};

/// The scale animation played when a state is entered.
enum class OnChangeStateAnimationMode : std::int32_t
{
    None = 0,
    TweenPunchScale = 1,
    TweenShakeScale = 2,
};

/// One named look of a graphic: material, colour, a keyword for the texts below, an optional sprite material, an
/// optional interactable switch and an optional scale animation.
class UIGraphicStyleState : public Asset
{
    PMR_DESCRIBED;

public:
    /// The authored name, or, when that is empty, the asset's name (which is then stored).
    const std::string& stateName();

    bool HasTween() const;

    /// The state's own steps: the interactable mode, the scale animation (only with `runStateChangeAnim`), then the
    /// sprite material.
    void Apply(const Ref<Graphic>& graphic, UIGraphicStyleStateBehaviour& owner, bool runStateChangeAnim);
    void ApplySelectableInteractableMode(const Ref<Graphic>& graphic) const;
    void ApplyOnChangeStateEventMode(const Ref<Graphic>& graphic, UIGraphicStyleStateBehaviour& owner,
                                     bool runStateChangeAnim) const;

    std::string m_StateName;
    Ref<Material> material;
    bool applySpriteMaterial = false;
    std::string spriteMaterialGroupID; ///< A set in the owner's group; empty for the group's first set.
    std::string spriteMaterialID;      ///< An entry of that set; empty clears the image's material and override.
    std::string fontMaterialKeyword;
    Color color = Color::white;
    SelectableInteractableMode selectableInteractableMode = SelectableInteractableMode::DontCare;
    OnChangeStateAnimationMode onChangeStateEventMode = OnChangeStateAnimationMode::None;
    float m_Duration = 1.0f;
    Vector3 m_ChangeStateEvent_v0 = Vector3::one; ///< Punch or shake strength.
    float m_ChangeStateEvent_f0 = 1.0f;           ///< Vibrato, truncated to an integer.
    float m_ChangeStateEvent_f1 = 1.0f;           ///< Punch elasticity, or shake randomness.
    float m_ChangeStateEvent_f2 = 1.0f;           ///< The shake fades out when above 0.

private:
    void ApplySpriteMaterial(const Ref<Graphic>& graphic, UIGraphicStyleStateBehaviour& owner) const;
};

/// The states a behaviour chooses from.
class UIGraphicStyleStateGroup : public Asset
{
    PMR_DESCRIBED;

public:
    std::vector<Ref<UIGraphicStyleState>> states;
    bool aquireSpriteMaterialGroupFromWindows = false;

    /// The first state of that name (ordinal); none gives false and null.
    bool Find(std::string_view stateName, Ref<UIGraphicStyleState>& state) const;
    /// The first state whose interactable mode has that value.
    bool Find(int selectState, Ref<UIGraphicStyleState>& state) const;
};

} // namespace Palomir
