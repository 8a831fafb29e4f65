#pragma once

#include "Engine/Objects/Asset.h"

namespace Engine
{

/// A piece of sound. Nothing is heard, so all that is kept of it is its length.
class AudioClip : public Asset
{
    PMR_DESCRIBED;

public:
    AudioClip() = default;
    explicit AudioClip(float seconds) : m_Length(seconds) {}

    /// In seconds.
    float length() const { return m_Length; }

private:
    float m_Length = 0.0f;
};

} // namespace Engine
