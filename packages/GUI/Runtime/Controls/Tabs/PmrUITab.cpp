/*
 * Holds one tab's selected and locked flags and turns state changes into events, image changes and
 * badge updates. PmrUITabGroup drives the selection methods and reads the lock flag before it
 * selects. Image, label and badge references may be unset, in which case their part is skipped.
 */
#include "GUI/Runtime/Controls/Tabs/PmrUITab.h"

#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "GUI/Runtime/GrayOut/PmrItemGray.h"
#include "GUI/Runtime/RedDots/RedDotNodeCompoment.h"
#include "GUI/Runtime/Sprites/PmrSpriteMaterial.h"

namespace Palomir
{

PMR_REFLECT(PmrUITab, Behaviour)
{
    PMR_FIELD(m_Selected);
    PMR_FIELD(m_IsLock);
    PMR_FIELD(m_TabText);
    PMR_FIELD(m_SelectTabText);
    PMR_FIELD(selectImage);
    PMR_FIELD(unselectImage);
    PMR_FIELD(LockImage);
    PMR_FIELD(imageGray);
    PMR_FIELD(tabSpriteMaterial);
    PMR_FIELD(isSetNativeSize);
    PMR_FIELD(redDotNodeComponent);
    PMR_FIELD(redDotNodeComponent2);
    PMR_FIELD(m_OnSelectEvent);
    PMR_FIELD(m_OnDeselectEvent);
    PMR_FIELD(m_OnIntializeSelectStateEvent);
    PMR_FIELD(m_OnIntializeDeselectStateEvent);
}

void PmrUITab::OnIntializeSelectd()
{
    // The flag changes before the event runs, so listeners see the new state. Starting out
    // selected also unlocks the tab, which OnSelected does not do.
    m_Selected = true;
    SetLock(false);
    m_OnIntializeSelectStateEvent();
}

void PmrUITab::OnIntializeDeselectd()
{
    // The lock is left as it was, so a locked tab stays locked through the group's start.
    m_Selected = false;
    m_OnIntializeDeselectStateEvent();
}

void PmrUITab::OnSelected()
{
    m_Selected = true;
    m_OnSelectEvent();
}

void PmrUITab::OnDeselected()
{
    m_Selected = false;
    m_OnDeselectEvent();
}

void PmrUITab::SetLock(bool isLock)
{
    m_IsLock = isLock;
    if (LockImage)
    {
        LockImage->sceneObject()->SetActive(isLock);
    }
}

void PmrUITab::ApplyImage(const Ref<Graphic>& image, std::string_view name) const
{
    if (!image)
    {
        return;
    }
    // Without a sprite material the name is unused and the image keeps its sprite. The native size
    // comes after the sprite is applied because it depends on it.
    if (tabSpriteMaterial)
    {
        tabSpriteMaterial->Apply(name, image);
    }
    if (isSetNativeSize)
    {
        image->SetNativeSize();
    }
}

void PmrUITab::RefreshImages(std::string_view selectImgName, std::string_view unselectImgName)
{
    ApplyImage(selectImage, selectImgName);
    ApplyImage(unselectImage, unselectImgName);
}

void PmrUITab::SetRedNodeRed(const std::string& key, const std::vector<std::int32_t>& redPoints,
                             const std::vector<std::int32_t>& systemRedPoints)
{
    // Both badges get the same data, and either may be missing.
    for (const Ref<RedDotNodeCompoment>& badge : {redDotNodeComponent, redDotNodeComponent2})
    {
        if (badge)
        {
            badge->CustomSet(key, redPoints, systemRedPoints);
        }
    }
}

void PmrUITab::SetCustomRedDotNum(int num)
{
    for (const Ref<RedDotNodeCompoment>& badge : {redDotNodeComponent, redDotNodeComponent2})
    {
        if (badge)
        {
            badge->SetCustomRedDotNum(num);
        }
    }
}

void PmrUITab::SetCustomRedDotNumTxt(std::string_view text)
{
    for (const Ref<RedDotNodeCompoment>& badge : {redDotNodeComponent, redDotNodeComponent2})
    {
        if (badge)
        {
            badge->SetNumText(text);
        }
    }
}

void PmrUITab::SetImagesGragy(bool gray, std::string_view nameText, bool isgray)
{
    if (isgray)
    {
        if (imageGray)
        {
            imageGray->SetGrayMaiteral(gray);
        }
        if (m_TabText)
        {
            // With gray true and the name "Shop" the label text becomes "<gray=1>Shop"; with false
            // it starts with "<gray=0>".
            m_TabText->setText(Format("<gray={0}>{1}", gray ? 1 : 0, nameText));
        }
    }
    // While this is true, the group's InternalSetSelection leaves the current selection in place
    // when this tab is picked.
    m_IsLock = gray;
}

} // namespace Palomir
