#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scenes/Behaviour.h"
#include "TextMesh/MeshText.h"

#include <string>

namespace Palomir
{

/// Something that fits a background to the text it shows.
class ITextSizeFitter : public virtual Object
{
public:
    virtual const std::string& text() const = 0;
    virtual void setText(std::string text) = 0;
    virtual Color color() const = 0;
    virtual void setColor(Color color) = 0;
    virtual void OnDespawn() = 0;
    virtual void SetText(std::string str) = 0;
};

/// Fits a background rectangle to a mesh text one frame after the text changed, with gaps and optional least sizes.
/// While it is inactive or disabled the fit waits, and it runs when the component is enabled again.
class PmrTextAreaFitter : public Behaviour, public ITextSizeFitter
{
    PMR_DESCRIBED;

public:
    const std::string& text() const override { return m_Text; }
    void setText(std::string text) override { SetText(std::move(text)); }
    Color color() const override;
    void setColor(Color color) override;
    /// Empties the text and forgets a pending fit, for a pooled object.
    void OnDespawn() override;
    /// Stores and shows the text, and fits the background in the next frame; an unchanged text changes nothing.
    void SetText(std::string str) override;
    /// Forgets the text and sets the component's current text again.
    void Test();

    bool isDirty() const { return m_Dirty; }

    Ref<MeshText> m_TextComp;
    Ref<RectTransform> m_BackgroundRect;
    float m_GapX = 1.0f;
    float m_GapY = 1.0f;
    bool m_FitHorizontal = true;
    bool m_FitVertical = true;
    bool m_MinDelta = false; ///< Whether the fit is at least `m_MinWidth` by `m_MinHeight`.
    float m_MinWidth = 1.0f;
    float m_MinHeight = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestUpdate();
    Routine UpdateSize();

    std::string m_Text;
    bool m_Dirty = false;
    RoutineHandle m_RunningUpdateSizeRoutine;
};

} // namespace Palomir
