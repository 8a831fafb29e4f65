#pragma once

#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Plays one sound of the game's table through the `PmrSoundManager`, which must exist by then.
class PmrBaseSoundCompoment : public Behaviour
{
public:
    int audioNo = 200001;    ///< 0 or less plays nothing.
    bool playOnLoad = false; ///< Play when the component starts.

    void PlaySound() const;

protected:
    void Start() override;
};

/// Plays its sound when the button on its object is clicked: a `PmrButton` or, failing that, an engine button. It does
/// not heed `playOnLoad`.
class PmrClickSoundCompoment : public PmrBaseSoundCompoment
{
protected:
    void Start() override;
};

} // namespace Palomir
