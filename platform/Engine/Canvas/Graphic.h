#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Maths/Color.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

class Material;

/// Something that a canvas shows in its object's rectangle, and that pointers can hit. What it shows is kept as state.
class Graphic : public Behaviour
{
    PMR_DESCRIBED;

public:
    Color color = Color::white;
    bool raycastTarget = true; ///< Whether it takes pointer events, and keeps them from what lies behind it.

    /// Its own material, or else its default one.
    Ref<Material> material() const;
    /// What it draws with when it has no material of its own: one material, named "Default UI Material", that all
    /// graphics share.
    virtual Ref<Material> defaultMaterial() const;
    void setMaterial(Ref<Material> material) { m_Material = std::move(material); }

    Ref<RectTransform> rectTransform() const { return RectTransform::Of(*this); }

    /// A run-time factor on `color`, with which controls show their state.
    Color tint() const { return m_Tint; }

    /// Moves the tint to a target, in place of any earlier fade; at once for no duration or on an inactive object.
    /// Without `useAlpha` the tint keeps its alpha.
    void FadeTint(Color target, float seconds, bool ignoreTimeScale, bool useAlpha);

    /// Gives the rectangle the size of the picture, if there is one.
    virtual void SetNativeSize() {}

    bool IsHitAt(Vector2 screenPoint) const;

protected:
    /// Gives the object a rect transform.
    void Awake() override;
    /// Ends a fade at its target.
    void OnDisable() override;

    /// Draws the anchors together, so that the size no longer follows the parent's.
    void SetFixedSize(Vector2 size) const;

private:
    Routine Fade(float seconds, bool ignoreTimeScale);

    Ref<Material> m_Material;

    Color m_Tint = Color::white;
    Color m_TargetTint = Color::white;
    RoutineHandle m_Fade;
};

} // namespace Engine
