#pragma once

#include "Base/Collections/HashMap.h"
#include "Engine/Canvas/Graphic.h"

namespace Palomir
{

/// Darkens the graphics on and below its object by giving them a dark material, and gives each its own back. It works
/// from its `Start` on. The fade is a property of the dark material, so controllers that share one fade together.
class UIDarkenController : public Behaviour
{
public:
    Ref<Material> darkMaterial;   ///< Its float "_EffectAmount" runs from 0 (unchanged) to 1 (dark).
    float darkenDuration = 1.0f;  ///< Seconds of game time.
    float restoreDuration = 1.0f; ///< Seconds of game time.

    /// Each ends the animation in progress.
    void StartDarkenAnimation();
    void StartRestoreAnimation();
    /// Also covers the graphics that have been added since the start.
    void InstantRestore();

    /// Restores once a darkening has finished, and darkens otherwise.
    void ToggleDarken();

protected:
    void Start() override;

private:
    void Play(Routine animation);
    bool CheckOriginalMaterial() const;
    void ApplyDarkMaterial();
    void RestoreMaterials();
    void SetEffectAmount(float amount) const;
    Routine Fade(float from, float to, float seconds);
    Routine Darken();
    Routine Restore();

    std::vector<Ref<Graphic>> uiElements;
    /// The first element's. It stands in for the own material of a graphic that was cloned while dark.
    Ref<Material> originalMaterial;
    HashMap<Ref<Graphic>, Ref<Material>> m_OwnMaterials;
    RoutineHandle currentAnimation;
    bool isDarkened = false;
};

} // namespace Palomir
