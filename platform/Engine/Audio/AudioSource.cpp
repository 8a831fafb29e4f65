/*
 * Keeps the playing state of a source by counting time frame by frame. `Play` and `Stop` both
 * return the time to 0, and `Update` moves it on until the clip ends or wraps.
 */
#include "Engine/Audio/AudioSource.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Maths/Maths.h"

namespace Engine
{

PMR_REFLECT(AudioSource, Behaviour)
{
    PMR_FIELD(m_Clip);
    PMR_FIELD(m_Volume);
    PMR_FIELD(loop);
    PMR_FIELD(playOnAwake);
    PMR_FIELD(minDistance);
    PMR_FIELD(maxDistance);
    PMR_FIELD(priority);
    PMR_METHOD(Play);
    PMR_METHOD(Stop);
}

void AudioSource::setClip(const Ref<AudioClip>& clip)
{
    // Setting the same clip again lets it play on.
    if (clip != m_Clip)
    {
        Stop();
        m_Clip = clip;
    }
}

void AudioSource::setVolume(float volume)
{
    m_Volume = Maths::Clamp01(volume);
}

void AudioSource::Play()
{
    m_IsPlaying = m_Clip && isActiveAndEnabled();
    m_Time = 0;
    m_StartFrame = Time::frameCount();
}

void AudioSource::Stop()
{
    m_IsPlaying = false;
    m_Time = 0;
}

void AudioSource::OnEnable()
{
    if (playOnAwake)
    {
        Play();
    }
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::Update()
{
    // The time of the frame in which it started had passed before it did.
    if (!isPlaying() || m_StartFrame == Time::frameCount())
    {
        return;
    }
    m_Time += Time::unscaledDeltaTime();
    const float length = m_Clip->length();
    if (loop)
    {
        // With a length of 2, a time of 2.2 wraps to about 0.2. A clip of no length stays at 0, as
        // there is nothing to wrap by.
        m_Time = length > 0 ? Maths::Repeat(m_Time, length) : 0;
    }
    else if (Time::HasReached(m_Time, length))
    {
        Stop();
    }
}

} // namespace Engine
