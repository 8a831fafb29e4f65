/*
 * Resizes a background rectangle to follow the text in front of it, once for an engine text and
 * once for a mesh text. SetText stores the string, passes it to the component and raises a dirty
 * flag; LateUpdate takes the flag down, measures the text and sets the size that FitTextBackground
 * works out. Several changes in one frame therefore cost a single fit, and the background keeps
 * its old size until then. The chat bubble also passes its background id to an action set by the
 * game code, and its container sizes its own rectangle from the background.
 */
#include "GUI/Runtime/Text/GUITextArea.h"

#include "Base/Reflection/Reflect.h"
#include "GUI/Runtime/Manager/PmrGUILocator.h"
#include "GUI/Runtime/Widgets/PmrWidgetBase.h"

namespace Palomir
{

PMR_REFLECT(GUITextArea, Behaviour)
{
    PMR_FIELD(mTextComp);
    PMR_FIELD(mBackgroundRect);
    PMR_FIELD(mGapX);
    PMR_FIELD(mGapY);
    PMR_FIELD(mFitHorizontal);
    PMR_FIELD(mFitVertical);
    PMR_FIELD(x_offset);
    PMR_FIELD(mText);
    PMR_PROPERTY(Content, setContent);
}

PMR_REFLECT(CSGUITextArea, Behaviour)
{
    PMR_FIELD(mTextComp);
    PMR_FIELD(mBackgroundRect);
    PMR_FIELD(mGapX);
    PMR_FIELD(mGapY);
    PMR_FIELD(mFitHorizontal);
    PMR_FIELD(mFitVertical);
    PMR_FIELD(x_offset);
    PMR_FIELD(mText);
    PMR_PROPERTY(Content, setContent);
}

PMR_REFLECT(CSGUITextAreaContainer, CSGUITextArea)
{
    PMR_FIELD(SizeOffset);
}

// An axis that is not fitted keeps its current size. With a text rectangle 200 wide, gapX 1 and
// offsetX 25, a preferred width of 120 gives 121, while 260 exceeds the rectangle and gives 200 +
// 25 = 225. Exactly 200 still counts as fitting and gives 201.
Vector2 FitTextBackground(Vector2 current, Vector2 preferred, float textWidth, float gapX, float gapY, float offsetX,
                          bool fitHorizontal, bool fitVertical)
{
    Vector2 size = current;
    if (fitHorizontal)
    {
        size.x = textWidth < preferred.x ? textWidth + offsetX : preferred.x + gapX;
    }
    if (fitVertical)
    {
        size.y = preferred.y + gapY;
    }
    return size;
}

// GUITextArea.

void GUITextArea::SetText(std::string str)
{
    // Without a component the string is not stored either, so Content() keeps returning the
    // previous text.
    if (!mTextComp || str == mText)
    {
        return;
    }
    mText = std::move(str);
    mTextComp->setText(mText);
    m_Dirty = true;
}

Vector2 GUITextArea::GetContentSize() const
{
    return mBackgroundRect ? mBackgroundRect->rect().size() : Vector2();
}

Color GUITextArea::color() const
{
    return mTextComp ? mTextComp->color : Color::white;
}

void GUITextArea::setColor(Color color)
{
    if (mTextComp)
    {
        mTextComp->color = color;
    }
}

void GUITextArea::Test()
{
    if (mTextComp)
    {
        mTextComp->text = mTextComp->text;
        mTextComp->SetVerticesDirty();
    }
}

void GUITextArea::LateUpdate()
{
    if (!m_Dirty)
    {
        return;
    }
    // Lowered before the components are checked, so a request made while one is missing is
    // dropped, and the next changed text raises it again.
    m_Dirty = false;
    if (!mTextComp || !mBackgroundRect)
    {
        return;
    }
    const float textWidth = mTextComp->rectTransform()->rect().width;
    // Measured from the string, the font size and the rectangle's width alone; no other setting of
    // the component is passed in.
    const Vector2 preferred =
        MeshText::MeasurePreferredSize(mTextComp->text, static_cast<float>(mTextComp->fontSize), textWidth);
    mBackgroundRect->SetSize(FitTextBackground(GetContentSize(), preferred, textWidth, mGapX, mGapY, x_offset,
                                               mFitHorizontal, mFitVertical));
}

// CSGUITextArea.

void CSGUITextArea::Awake()
{
    m_WidgetBase = GetComponent<PmrWidgetBase>();
}

void CSGUITextArea::SetDialogueBG(int chatBGID)
{
    if (chatBGID == m_chatBGID)
    {
        return;
    }
    // Stored before the action runs, so the action reads the new id, and a nested call with the
    // same id returns at once. A fresh bubble holds -1, so passing -1 to it does nothing.
    m_chatBGID = chatBGID;
    // Held over the call, which may replace it.
    if (const PmrGUILocator::SetupChatBubbleAction setup = PmrGUILocator::setupChatBubbleAction())
    {
        setup(Ref<CSGUITextArea>(this), chatBGID);
    }
}

// Only stores the values. They take effect at the next fit, which needs a changed text, because
// the dirty flag is not raised here.
void CSGUITextArea::SetDialogueBGParam(float gapX, float gapY, float offsetX)
{
    mGapX = gapX;
    mGapY = gapY;
    x_offset = offsetX;
}

void CSGUITextArea::SetText(std::string str)
{
    if (!mTextComp || str == mText)
    {
        return;
    }
    mText = std::move(str);
    mTextComp->setText(mText);
    m_Dirty = true;
}

Vector2 CSGUITextArea::GetContentSize() const
{
    return mBackgroundRect ? mBackgroundRect->rect().size() : Vector2();
}

Color CSGUITextArea::color() const
{
    return mTextComp ? mTextComp->color : Color::white;
}

void CSGUITextArea::setColor(Color color)
{
    if (mTextComp)
    {
        mTextComp->color = color;
        mTextComp->SetVerticesDirty();
    }
}

void CSGUITextArea::Test()
{
    if (mTextComp)
    {
        mTextComp->ForceMeshUpdate(false, true);
    }
}

void CSGUITextArea::LateUpdate()
{
    if (!m_Dirty)
    {
        return;
    }
    m_Dirty = false;
    if (!mTextComp || !mBackgroundRect)
    {
        return;
    }
    // Here the component reports its own preferred size, unlike the engine text above, which is
    // measured by a static function.
    const Vector2 preferred{mTextComp->preferredWidth(), mTextComp->preferredHeight()};
    const float textWidth = mTextComp->rectTransform()->rect().width;
    mBackgroundRect->SetSize(FitTextBackground(GetContentSize(), preferred, textWidth, mGapX, mGapY, x_offset,
                                               mFitHorizontal, mFitVertical));
}

void CSGUITextAreaContainer::SetText(std::string str)
{
    CSGUITextArea::SetText(std::move(str));
    // Runs even when the base ignored an unchanged text, so setting the same text again after the
    // fit brings the container up to date. A background of 121 by 41 with an offset of 10 by 10
    // gives 131 by 51.
    RectTransform::Of(*this)->SetSize(GetContentSize() + SizeOffset);
}

} // namespace Palomir
