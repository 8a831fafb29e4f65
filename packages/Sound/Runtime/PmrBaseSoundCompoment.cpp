/*
 * Lets scene objects trigger sounds by number: one component plays when it starts if told to, the
 * other subscribes the same PlaySound to a button's click, and both end in the manager's Play.
 */
#include "Sound/Runtime/PmrBaseSoundCompoment.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Canvas/Button.h"
#include "GUI/Runtime/Buttons/PmrButton.h"
#include "Sound/Runtime/PmrSoundManager.h"

namespace Palomir
{

PMR_REFLECT(PmrBaseSoundCompoment, Behaviour)
{
    PMR_FIELD(audioNo);
    PMR_FIELD(playOnLoad);
    PMR_METHOD(PlaySound);
}

PMR_REFLECT(PmrClickSoundCompoment, PmrBaseSoundCompoment)
{
}

void PmrBaseSoundCompoment::PlaySound() const
{
    if (audioNo > 0)
    {
        PmrSoundManager::Instance()->Play(audioNo);
    }
}

void PmrBaseSoundCompoment::Start()
{
    if (playOnLoad)
    {
        PlaySound();
    }
}

void PmrClickSoundCompoment::Start()
{
    const Action<> play = Bind(this, &PmrClickSoundCompoment::PlaySound);
    // The button is looked up once, at start: one added later is not hooked up, and with neither
    // kind present nothing is.
    if (const Ref<PmrButton> button = GetComponent<PmrButton>())
    {
        button->OnClickAction += play;
    }
    else if (const Ref<Button> engineButton = GetComponent<Button>())
    {
        engineButton->onClick += play;
    }
}

} // namespace Palomir
