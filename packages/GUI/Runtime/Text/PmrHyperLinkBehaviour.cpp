/*
 * Makes the links in a mesh text clickable and sizes a rectangle to the text's laid-out lines.
 * Awake fills in missing component references and Start picks the camera for hit tests, so both
 * come before the first click. Setting the text rebuilds the mesh and then refreshes the size from
 * the resulting character positions. A click is resolved to one link, whose id and text go to the
 * actions with a matching id.
 */
#include "GUI/Runtime/Text/PmrHyperLinkBehaviour.h"

#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/CameraRig/PmrCameraLocator.h"

#include <algorithm>
#include <limits>

namespace Palomir
{

PMR_REFLECT(HyperLinkAction, SettingsAsset)
{
    PMR_FIELD(linkId);
    PMR_FIELD(linkText);
}

PMR_REFLECT(PmrHyperLinkBehaviour, Behaviour, IPointerClickHandler)
{
    PMR_FIELD(layerTypeDropdown);
    PMR_FIELD(FixedHorizontal);
    PMR_FIELD(FixedVertical);
    PMR_FIELD(layerType);
    PMR_FIELD(mainUICamera);
    PMR_FIELD(hyperLinkActions);
    PMR_FIELD(mTextMeshText);
    PMR_FIELD(textRect);
}

// The action's own text, when set, replaces the text of the clicked link; the id passed on is the
// clicked link's, not the action's.
void HyperLinkAction::Invoke(const std::string& dynamicLinkId, const std::string& dynamicLinkText) const
{
    if (!linkAction)
    {
        return;
    }
    linkAction(dynamicLinkId, linkText.empty() ? dynamicLinkText : linkText);
}

void PmrHyperLinkBehaviour::Awake()
{
    // References that are already assigned are kept; the object's own components only fill the
    // gaps.
    if (!mTextMeshText)
    {
        mTextMeshText = GetComponent<MeshText>();
    }
    if (!textRect)
    {
        textRect = RectTransform::Of(*this);
    }
}

void PmrHyperLinkBehaviour::Start()
{
    // Whatever camera was assigned before is dropped here. Only the "Bottom2D" layer gets one from
    // the service; otherwise clicks are tested with a null camera.
    mainUICamera = nullptr;
    if (layerType == "Bottom2D")
    {
        if (const Ref<IPmrMainCameraService> cameras = PmrCameraLocator::mainCameraService())
        {
            mainUICamera = cameras->mainUICamera();
        }
    }
}

const std::string& PmrHyperLinkBehaviour::Text() const
{
    static const std::string s_Empty;
    return mTextMeshText ? mTextMeshText->text() : s_Empty;
}

void PmrHyperLinkBehaviour::setText(std::string text)
{
    if (!mTextMeshText)
    {
        return;
    }
    mTextMeshText->setText(std::move(text));
    // The mesh must be rebuilt before Refresh, which reads the character and line positions from
    // textInfo.
    mTextMeshText->ForceMeshUpdate();
    Refresh();
}

void PmrHyperLinkBehaviour::ForceMeshUpdate()
{
    if (mTextMeshText)
    {
        mTextMeshText->ForceMeshUpdate();
    }
}

void PmrHyperLinkBehaviour::Refresh()
{
    // An empty text keeps the rectangle's last size, and with both axes fixed there is nothing to
    // compute.
    if (mTextMeshText && mTextMeshText->textInfo().characterCount > 0 && !(FixedHorizontal && FixedVertical))
    {
        RefreshContentSize();
    }
}

// Builds the box around the lines: the width runs from the leftmost first character to the
// rightmost last character, and each line's top and bottom come from its first character. Lines
// spanning 0 to 80 and 0 to 50, with a highest top of 10 and a lowest bottom of -30, give 80 by
// 40.
void PmrHyperLinkBehaviour::RefreshContentSize()
{
    if (!mTextMeshText || !textRect)
    {
        return;
    }
    const MeshTextInfo& info = mTextMeshText->textInfo();
    constexpr float k_Largest = std::numeric_limits<float>::max();
    // Each bound starts at the opposite extreme, so the first counted line replaces it.
    float right = -k_Largest;
    float left = k_Largest;
    float top = -k_Largest;
    float bottom = k_Largest;
    bool any = false;
    for (int line = 0; line < info.lineCount; ++line)
    {
        const MeshTextLineInfo& entry = info.lineInfo[line];
        if (entry.characterCount == 0)
        {
            continue;
        }
        const MeshTextCharacterInfo& first = info.characterInfo[entry.firstCharacterIndex];
        const MeshTextCharacterInfo& last = info.characterInfo[entry.lastCharacterIndex];
        right = std::max(right, last.topRight.x);
        left = std::min(left, first.bottomLeft.x);
        top = std::max(top, first.topLeft.y);
        bottom = std::min(bottom, first.bottomLeft.y);
        any = true;
    }
    // With no counted line the bounds still hold their starting extremes, and their difference
    // would be no usable size.
    if (!any)
    {
        return;
    }
    Vector2 size{right - left, top - bottom};
    const Vector2 current = textRect->rect().size();
    // One fixed axis keeps its current length. Refresh does not come here when both are fixed.
    if (FixedHorizontal)
    {
        size.x = current.x;
    }
    else if (FixedVertical)
    {
        size.y = current.y;
    }
    textRect->SetSize(size);
}

void PmrHyperLinkBehaviour::OnPointerClick(const PointerEvent& event)
{
    if (hyperLinkActions.empty() || !mTextMeshText)
    {
        return;
    }
    const int index = mTextMeshText->FindIntersectingLink(event.position, mainUICamera);
    if (index < 0)
    {
        return;
    }
    // Copies: an action may change the text, and with it the link table.
    const MeshTextLinkInfo link = mTextMeshText->textInfo().linkInfo[index];
    const std::vector<Ref<HyperLinkAction>> actions = hyperLinkActions;
    for (const Ref<HyperLinkAction>& action : actions)
    {
        if (!action)
        {
            break;
        }
        // A substring match: an action with the id "item" also answers a link "item_42", and an
        // empty id answers every link. One click can therefore run several actions, in list order.
        if (link.linkId.find(action->linkId) != std::string::npos)
        {
            action->InitData();
            action->Invoke(link.linkId, link.linkText);
        }
    }
}

} // namespace Palomir
