#pragma once

#include "Base/Objects/Ref.h"

#include <span>

namespace Engine
{

/// A component in its object's chain of audio filters. The engine mixes no sound, so whatever does delivers the blocks
/// with `Send`.
class IAudioFilter : public virtual Object
{
public:
    /// The samples are interleaved by channel, and may be changed in place.
    virtual void OnAudioSamples(std::span<float> data, int channels) = 0;
};

} // namespace Engine
