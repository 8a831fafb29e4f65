/*
 * Plays a named animation on track 0 and advances the tracks by scaled frame time. The tracks are
 * made on first need, and new ones start the stored name at once. Without a data asset there are
 * no tracks, and playing and updating do nothing.
 */
#include "Skeletal/SkeletonAnimation.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Engine/Frame/Time.h"

namespace Engine
{

PMR_REFLECT(SkeletonAnimation, SkeletonRenderer)
{
    PMR_FIELD(m_AnimationName);
    PMR_FIELD(loop);
    PMR_FIELD(timeScale);
}

void SkeletonAnimation::Initialize(bool overwrite)
{
    if (m_Tracks && !overwrite)
    {
        return;
    }
    m_Tracks = skeletonDataAsset ? New<SkeletonTracks>(skeletonDataAsset) : nullptr;
    PlayNamedAnimation();
    SkeletonRenderer::Initialize(overwrite);
}

void SkeletonAnimation::ClearState()
{
    // The stored name stays, so setting the same name afterwards starts it again on the emptied
    // track.
    SkeletonRenderer::ClearState();
    if (m_Tracks)
    {
        m_Tracks->ClearTracks();
    }
}

const Ref<SkeletonTracks>& SkeletonAnimation::animationState()
{
    Initialize(false);
    return m_Tracks;
}

std::string SkeletonAnimation::animationName() const
{
    if (!m_Tracks)
    {
        return m_AnimationName;
    }
    // The track decides, not the stored name: the two differ after an unknown name was set or the
    // tracks were changed directly.
    const Ref<TrackEntry> current = m_Tracks->GetCurrent(0);
    return current ? current->animation().name : std::string();
}

void SkeletonAnimation::setAnimationName(std::string name)
{
    // On first use this starts the old name, which the new one then replaces.
    Initialize(false);
    m_AnimationName = std::move(name);
    PlayNamedAnimation();
}

void SkeletonAnimation::Update()
{
    if (m_Tracks)
    {
        m_Tracks->Update(Time::deltaTime() * timeScale);
    }
}

void SkeletonAnimation::PlayNamedAnimation()
{
    if (!m_Tracks)
    {
        return;
    }
    const Ref<TrackEntry> current = m_Tracks->GetCurrent(0);
    if (m_AnimationName.empty())
    {
        m_Tracks->ClearTrack(0);
    }
    else if (skeletonDataAsset->FindAnimation(m_AnimationName) == nullptr)
    {
        // Whatever track 0 is playing goes on, although the unknown name is now the stored one.
        EngineLog::Warning(Format("The skeleton of '{0}' has no animation '{1}'", name(), m_AnimationName));
    }
    else if (!current || current->animation().name != m_AnimationName || current->loop != loop)
    {
        // Reached only when something differs: asking again for a looping "walk" with loop true
        // lets it run on, with loop false it starts anew.
        m_Tracks->SetAnimation(0, m_AnimationName, loop);
    }
}

} // namespace Engine
