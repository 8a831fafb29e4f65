#pragma once

#include "Core/Runtime/MessageRelays/PmrBehaviourMessage.h"
#include "Engine/Audio/IAudioFilter.h"

namespace Palomir
{

/// A script for `PmrBehaviourAudioMessage`. `IAudioFilter` tells when each call comes.
class IPmrBehaviourAudioMessageScript : public IPmrBehaviourMessageScript
{
public:
    virtual void OnAudioSamples(std::span<float> data, int channels) = 0;
};

/// Relays the blocks of audio that pass its object's filters.
class PmrBehaviourAudioMessage : public PmrBehaviourMessageInternal<IPmrBehaviourAudioMessageScript>,
                                 public IAudioFilter
{
protected:
    void OnAudioSamples(std::span<float> data, int channels) override
    {
        Relay(&Script::OnAudioSamples, data, channels);
    }
};

} // namespace Palomir
