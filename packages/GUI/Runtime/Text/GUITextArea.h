#pragma once

#include "Engine/Canvas/RectTransform.h"
#include "Engine/Canvas/Text.h"
#include "Engine/Maths/Color.h"
#include "Engine/Scenes/Behaviour.h"
#include "TextMesh/MeshText.h"

#include <string>

namespace Palomir
{

class PmrWidgetBase;

/// Fits a background rectangle (a speech bubble, a tooltip frame) to an engine text late in the frame after the text
/// changed. Without a text component it does nothing.
class GUITextArea : public Behaviour
{
    PMR_DESCRIBED;

public:
    const std::string& Content() const { return mText; }
    void setContent(std::string str) { SetText(std::move(str)); }
    /// Stores and shows the text and marks the background for fitting; an unchanged text changes nothing.
    void SetText(std::string str);
    /// The background's size.
    Vector2 GetContentSize() const;
    Color color() const;
    void setColor(Color color);
    /// Gives the text component its current text again.
    void Test();

    Ref<Text> mTextComp;
    Ref<RectTransform> mBackgroundRect;
    float mGapX = 1.0f;
    float mGapY = 1.0f;
    bool mFitHorizontal = true;
    bool mFitVertical = true;
    float x_offset = 25.0f; ///< Added to the text rectangle's width when the text is wider than it.

protected:
    void LateUpdate() override;

private:
    std::string mText;
    int m_chatBGID = -1;
    bool m_Dirty = false;
};

/// The chat bubble: a text area over a mesh text, whose background the game code dresses by id.
class CSGUITextArea : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Stores the bubble's id; a new one is handed to the game code to dress the bubble.
    virtual void SetDialogueBG(int chatBGID);
    virtual void SetDialogueBGParam(float gapX, float gapY, float offsetX);
    /// As `GUITextArea::SetText`.
    virtual void SetText(std::string str);

    const std::string& Content() const { return mText; }
    void setContent(std::string str) { SetText(std::move(str)); }
    Vector2 GetContentSize() const;
    Color color() const;
    void setColor(Color color);
    void Test();
    int chatBGID() const { return m_chatBGID; }

    Ref<MeshText> mTextComp;
    Ref<PmrWidgetBase> m_WidgetBase;
    Ref<RectTransform> mBackgroundRect;
    float mGapX = 1.0f;
    float mGapY = 1.0f;
    bool mFitHorizontal = true;
    bool mFitVertical = true;
    float x_offset = 25.0f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::string mText;
    int m_chatBGID = -1;
    bool m_Dirty = false;
};

/// A chat bubble whose own rectangle takes the background's size, plus an offset, when its text is set. That is the
/// size at that moment: the background is fitted later in the frame, and the container follows at the next text.
class CSGUITextAreaContainer : public CSGUITextArea
{
    PMR_DESCRIBED;

public:
    void SetText(std::string str) override;

    Vector2 SizeOffset;
};

/// The background size that fits a text: the one step the text areas share. `textWidth` is the text rectangle's.
Vector2 FitTextBackground(Vector2 current, Vector2 preferred, float textWidth, float gapX, float gapY, float offsetX,
                          bool fitHorizontal, bool fitVertical);

} // namespace Palomir
