/*
 * Fills an icon with its picture and text, and keeps a list of cost lines at the length asked for.
 * The list is gathered from the child objects on waking, then lines are shown, hidden or cloned
 * from the template as the length changes. Callers set the length with RefreshList before they
 * fetch a line by its index.
 */
#include "GUI/Runtime/ItemIcons/ItemIconDesc.h"

#include "Base/Errors.h"
#include "Base/Reflection/Reflect.h"
#include "Base/Text/Format.h"
#include "Core/Runtime/Extensions/CloneUtility.h"
#include "GUI/Runtime/Images/PmrImage.h"
#include "GUI/Runtime/Images/PmrImageLoader.h"

namespace Palomir
{

PMR_REFLECT(ItemIconDesc, Behaviour, IPmrUIComponent)
{
    PMR_FIELD(m_loader);
    PMR_FIELD(m_text);
}

PMR_REFLECT(PmrItemCost, Behaviour)
{
    PMR_FIELD(ImgIcon);
    PMR_FIELD(TxtCount);
    PMR_FIELD(ImgQua);
    PMR_FIELD(curId);
    PMR_FIELD(curNeed);
    PMR_FIELD(curType);
    PMR_FIELD(txtShowType);
    PMR_FIELD(cntEnough);
    PMR_FIELD(bindAction);
}

PMR_REFLECT(PmrItemCostList, Behaviour)
{
    PMR_FIELD(template_);
}

void ItemIconDesc::SetData(std::string iconPath, std::string desc)
{
    if (m_loader)
    {
        m_loader->LoadSprtie(std::move(iconPath));
    }
    if (m_text)
    {
        m_text->setText(std::move(desc));
    }
}

void ItemIconDesc::SetData(std::string iconPath, int haveCnt, int costCnt, const std::string& noEnoughStyle,
                           const std::string& enoughStyle)
{
    // Holding exactly the cost counts as enough. With 3 held of 5, the 3 takes the not-enough
    // style and a plain /5 follows.
    const std::string& style = haveCnt < costCnt ? noEnoughStyle : enoughStyle;
    SetData(std::move(iconPath), Format("<style=\"{0}\">{1}</style>/{2}", style, haveCnt, costCnt));
}

void PmrItemCostList::Awake()
{
    GetComponentsInChildren(false, itemList);
}

Ref<PmrItemCost> PmrItemCostList::GetCostItem(int idx) const
{
    // The bound is the number of lines held, not shown, so a hidden line can still be fetched.
    if (idx < 0 || idx >= static_cast<int>(itemList.size()))
    {
        throw RangeError(Format("No cost line {0} of {1}", idx, itemList.size()));
    }
    return itemList[static_cast<std::size_t>(idx)];
}

void PmrItemCostList::RefreshList(int count)
{
    if (count == showCount)
    {
        return;
    }
    showCount = count;
    // The longer of the two lengths lets one pass do both jobs: 5 lines and a count of 3 hide
    // indices 3 and 4, while 2 lines and a count of 4 clone two more.
    const int end = std::max(count, static_cast<int>(itemList.size()));
    for (int index = 0; index < end; ++index)
    {
        if (index < static_cast<int>(itemList.size()))
        {
            if (const Ref<PmrItemCost>& line = itemList[static_cast<std::size_t>(index)])
            {
                line->sceneObject()->SetActive(index < count);
            }
            continue;
        }
        const Ref<SceneObject> clone = CloneUtility::CloneSceneObject(template_->sceneObject(), transform());
        // Switched on explicitly, so the template itself can stay hidden.
        clone->SetActive(true);
        itemList.push_back(clone->GetComponent<PmrItemCost>());
    }
}

} // namespace Palomir
