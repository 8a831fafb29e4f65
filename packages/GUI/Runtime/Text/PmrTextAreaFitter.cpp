/*
 * Keeps a background rectangle sized to a text component. A changed string is stored, handed to
 * the component and marked dirty, and a routine then measures the text one frame later and resizes
 * the rectangle. The dirty flag survives a disable while the routine handle does not, so enabling
 * the component can start a waiting fit again.
 */
#include "GUI/Runtime/Text/PmrTextAreaFitter.h"

#include "Base/Reflection/Reflect.h"
#include "Engine/Routines/Wait.h"

#include <algorithm>

namespace Palomir
{

PMR_REFLECT(PmrTextAreaFitter, Behaviour, ITextSizeFitter)
{
    PMR_FIELD(m_TextComp);
    PMR_FIELD(m_BackgroundRect);
    PMR_FIELD(m_GapX);
    PMR_FIELD(m_GapY);
    PMR_FIELD(m_FitHorizontal);
    PMR_FIELD(m_FitVertical);
    PMR_FIELD(m_MinDelta);
    PMR_FIELD(m_MinWidth);
    PMR_FIELD(m_MinHeight);
    PMR_FIELD(m_Text);
}

Color PmrTextAreaFitter::color() const
{
    return m_TextComp ? m_TextComp->color : Color::white;
}

void PmrTextAreaFitter::setColor(Color color)
{
    if (m_TextComp)
    {
        m_TextComp->color = color;
        m_TextComp->SetVerticesDirty();
    }
}

void PmrTextAreaFitter::SetText(std::string str)
{
    if (!m_TextComp || str == m_Text)
    {
        return;
    }
    m_Text = std::move(str);
    m_TextComp->setText(m_Text);
    // A set flag means that a fit is already waiting, in the routine or for the next enable, so
    // several changes within one frame share a single fit.
    if (!m_Dirty)
    {
        m_Dirty = true;
        if (isActiveAndEnabled())
        {
            RequestUpdate();
        }
    }
}

void PmrTextAreaFitter::Test()
{
    // Without this the equality test in `SetText` would reject a text that was already stored.
    m_Text.clear();
    if (m_TextComp)
    {
        SetText(m_TextComp->text());
    }
}

void PmrTextAreaFitter::OnDespawn()
{
    m_Text.clear();
    if (m_TextComp)
    {
        m_TextComp->setText("");
    }
    m_Dirty = false;
    if (m_RunningUpdateSizeRoutine)
    {
        StopRoutine(m_RunningUpdateSizeRoutine);
        m_RunningUpdateSizeRoutine = nullptr;
    }
}

void PmrTextAreaFitter::OnEnable()
{
    if (m_Dirty)
    {
        RequestUpdate();
    }
}

void PmrTextAreaFitter::OnDisable()
{
    // The engine stops the routine with the component.
    m_RunningUpdateSizeRoutine = nullptr;
}

void PmrTextAreaFitter::RequestUpdate()
{
    if (!m_RunningUpdateSizeRoutine)
    {
        m_RunningUpdateSizeRoutine = StartRoutine(UpdateSize());
    }
}

Routine PmrTextAreaFitter::UpdateSize()
{
    co_await NextFrame();
    m_Dirty = false;
    if (m_TextComp && m_BackgroundRect)
    {
        float width = m_TextComp->preferredWidth() + m_GapX;
        float height = m_TextComp->preferredHeight() + m_GapY;
        // With a preferred width of 3, a gap of 1 and a least width of 6, the width becomes 6.
        if (m_MinDelta)
        {
            width = std::max(width, m_MinWidth);
            height = std::max(height, m_MinHeight);
        }
        const Vector2 current = m_BackgroundRect->rect().size();
        m_BackgroundRect->SetSize({m_FitHorizontal ? width : current.x, m_FitVertical ? height : current.y});
    }
    // `RequestUpdate` starts nothing while a handle is held, so a finished routine must let go of
    // it.
    m_RunningUpdateSizeRoutine = nullptr;
}

} // namespace Palomir
