#include "RenderSystem/Runtime/VisionBlocking/VisionBlocker.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Reflection/Reflect.h"
#include "Engine/Frame/Time.h"
#include "Engine/Log/EngineLog.h"

namespace Palomir
{

PMR_REFLECT_ENUM(VisionBlocker::eState, None, Fadeout, Fadein);

PMR_REFLECT(VisionBlocker, Behaviour)
{
    PMR_FIELD(targetRenderingSceneObject);
    PMR_FIELD(m_duration);
    PMR_FIELD(m_rendererRuntimePropertyFloat);
    PMR_FIELD(m_rendererRuntimePropertyColor);
    PMR_FIELD(m_MaterialFadeProerty);
}

// Each record runs in a guard of its own: one whose renderer or material is gone logs its error, and the others and
// the fade's clock go on, so the fade still ends.

namespace
{

struct BlockerEvents
{
    VisionBlocker::OnVisionBlockerEvent onAwake;
    VisionBlocker::OnVisionBlockerEvent onDestroy;
};

BlockerEvents& GetEvents()
{
    return Immortal<BlockerEvents>();
}

template <class Record>
void AddInitialised(std::vector<Ref<RendererRuntimeProperty>>& records, const std::vector<Ref<Record>>& candidates)
{
    for (const Ref<Record>& record : candidates)
    {
        // One that raises, as one that answers false, is left out.
        bool isReady = false;
        Guard([&] { isReady = record && record->DOIntialize(); });
        if (isReady)
        {
            records.push_back(record);
        }
    }
}

} // namespace

VisionBlocker::OnVisionBlockerEvent& VisionBlocker::sOnAwakeVisionBlocker()
{
    return GetEvents().onAwake;
}

VisionBlocker::OnVisionBlockerEvent& VisionBlocker::sOnDestroyVisionBlocker()
{
    return GetEvents().onDestroy;
}

void VisionBlocker::Block(int /*hittedLayer*/)
{
    if (m_state != eState::Fadeout)
    {
        BeginFade(eState::Fadeout, true);
    }
}

void VisionBlocker::UnBlock()
{
    if (m_state != eState::Fadein)
    {
        BeginFade(eState::Fadein, false);
    }
}

void VisionBlocker::Intialize()
{
    m_rendererRuntimeProperty.clear();
    m_HasRecordList = true;
    AddInitialised(m_rendererRuntimeProperty, m_rendererRuntimePropertyFloat);
    AddInitialised(m_rendererRuntimeProperty, m_rendererRuntimePropertyColor);
    AddInitialised(m_rendererRuntimeProperty, m_MaterialFadeProerty);
}

void VisionBlocker::Awake()
{
    Intialize();
    if (m_rendererRuntimeProperty.empty())
    {
        setEnabled(false);
    }
}

void VisionBlocker::Start()
{
    sOnAwakeVisionBlocker()(Ref<IVisionBlocker>(this));
}

void VisionBlocker::Update()
{
    if (!m_HasRecordList || m_state == eState::None)
    {
        return;
    }
    // A fade of duration 0 or less (or none at all) writes its end value once, as a fade of 0 does, before it ends.
    const float duration = m_duration > 0.0f ? m_duration : 0.0f;
    if (m_timePass > duration)
    {
        const bool fadedIn = m_state == eState::Fadein;
        for (const Ref<RendererRuntimeProperty>& record : m_rendererRuntimeProperty)
        {
            Guard([&] { fadedIn ? record->OnAfterFadeIn() : record->OnAfterFadeOut(); });
        }
        m_state = eState::None;
        setEnabled(false);
        return;
    }
    // A fade without length is at its end at once, rather than at 0 / 0.
    const float t = duration > 0.0f ? m_timePass / duration : 1.0f;
    for (const Ref<RendererRuntimeProperty>& record : m_rendererRuntimeProperty)
    {
        Guard([&] { record->ChangeValue(t); });
    }
    m_timePass += Time::deltaTime();
}

void VisionBlocker::OnDestroy()
{
    sOnDestroyVisionBlocker()(Ref<IVisionBlocker>(this));
}

void VisionBlocker::BeginFade(eState state, bool fadeOut)
{
    m_timePass = 0.0f;
    m_state = state;
    setEnabled(true);
    for (const Ref<RendererRuntimeProperty>& record : m_rendererRuntimeProperty)
    {
        Guard([&] { record->OnBeforeFade(fadeOut); });
    }
}

} // namespace Palomir
