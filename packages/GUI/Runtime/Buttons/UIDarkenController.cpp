/*
 * Fades graphics to dark by giving them one shared material and animating its effect amount. Start
 * collects the graphics; Darken saves their materials in m_OwnMaterials, swaps in darkMaterial and
 * fades up, while Restore fades down and only then hands the materials back. Play stops the
 * previous animation before it starts the next. isDarkened changes at the end of a darkening or a
 * restore, not at its start.
 */
#include "GUI/Runtime/Buttons/UIDarkenController.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Rendering/Material.h"

#include <utility>

namespace Palomir
{

PMR_REFLECT(UIDarkenController, Behaviour)
{
    PMR_FIELD(darkMaterial);
    PMR_FIELD(darkenDuration);
    PMR_FIELD(restoreDuration);
    PMR_METHOD(StartDarkenAnimation);
    PMR_METHOD(StartRestoreAnimation);
    PMR_METHOD(InstantRestore);
    PMR_METHOD(ToggleDarken);
}

void UIDarkenController::Start()
{
    GetComponentsInChildren(true, uiElements);
    if (!uiElements.empty())
    {
        originalMaterial = uiElements.front()->material();
    }
}

void UIDarkenController::StartDarkenAnimation()
{
    Play(Darken());
}

void UIDarkenController::StartRestoreAnimation()
{
    Play(Restore());
}

void UIDarkenController::InstantRestore()
{
    if (CheckOriginalMaterial())
    {
        StopRoutine(std::exchange(currentAnimation, nullptr));
        GetComponentsInChildren(true, uiElements);
        RestoreMaterials();
    }
}

void UIDarkenController::ToggleDarken()
{
    Play(isDarkened ? Restore() : Darken());
}

void UIDarkenController::Play(Routine animation)
{
    StopRoutine(currentAnimation);
    currentAnimation = StartRoutine(std::move(animation));
}

bool UIDarkenController::CheckOriginalMaterial() const
{
    // The material is empty if Start found no graphics; both ways of restoring then stop here.
    if (!originalMaterial)
    {
        EngineLog::Error("原始材质丢失");
    }
    return originalMaterial != nullptr;
}

void UIDarkenController::ApplyDarkMaterial()
{
    for (const Ref<Graphic>& element : uiElements)
    {
        // Graphics that are already dark are skipped, so a repeated darkening cannot record
        // darkMaterial as their own.
        if (element && element->material() != darkMaterial)
        {
            m_OwnMaterials.TryAdd(element, element->material());
            element->setMaterial(darkMaterial);
        }
    }
}

void UIDarkenController::RestoreMaterials()
{
    for (const Ref<Graphic>& element : uiElements)
    {
        if (element && element->material() == darkMaterial)
        {
            element->setMaterial(originalMaterial);
        }
    }
    for (const auto& [element, material] : std::exchange(m_OwnMaterials, {}))
    {
        if (element)
        {
            element->setMaterial(material);
        }
    }
    isDarkened = false;
}

void UIDarkenController::SetEffectAmount(float amount) const
{
    if (darkMaterial)
    {
        darkMaterial->SetFloat("_EffectAmount", amount);
    }
}

Routine UIDarkenController::Fade(float from, float to, float seconds)
{
    float elapsed = 0;
    while (elapsed < seconds)
    {
        elapsed += Time::deltaTime();
        SetEffectAmount(Maths::Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
}

Routine UIDarkenController::Darken()
{
    if (!darkMaterial)
    {
        EngineLog::Error("未设置黑色材质球");
        co_return;
    }
    ApplyDarkMaterial();
    co_await Fade(0, 1, darkenDuration);
    // The fade may end slightly off 1, and with a duration of zero it sets nothing at all.
    SetEffectAmount(1);
    isDarkened = true;
}

Routine UIDarkenController::Restore()
{
    if (CheckOriginalMaterial())
    {
        co_await Fade(1, 0, restoreDuration);
        RestoreMaterials();
    }
}

} // namespace Palomir
