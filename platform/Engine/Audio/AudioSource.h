#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scenes/Behaviour.h"

namespace Engine
{

/// Plays one clip at a time, as state. It follows the unscaled clock, and stops at the clip's end unless it loops, when
/// it is disabled, and when its clip is replaced or unloaded.
class AudioSource : public Behaviour
{
    PMR_DESCRIBED;

public:
    bool loop = false;
    bool playOnAwake = false;   ///< Plays its clip whenever it is enabled.
    float minDistance = 1.0f;   ///< Metres within which a 3D sound is heard at full volume; kept as state.
    float maxDistance = 500.0f; ///< Metres beyond which a 3D sound fades no further; kept as state.
    int priority = 128;         ///< 0 is the most important, 256 the least; kept as state.

    const Ref<AudioClip>& clip() const { return m_Clip; }
    void setClip(const Ref<AudioClip>& clip);

    float volume() const { return m_Volume; }
    /// Clamps it to [0, 1].
    void setVolume(float volume);

    bool isPlaying() const { return m_IsPlaying && m_Clip; }
    /// Seconds into the clip; 0 when stopped.
    float time() const { return m_Time; }

    /// Starts the clip from its beginning. Without a clip, or while disabled, nothing plays.
    void Play();
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;

    Ref<AudioClip> m_Clip;
    float m_Volume = 1.0f;

    bool m_IsPlaying = false;
    float m_Time = 0.0f;
    int m_StartFrame = 0;
};

} // namespace Engine
