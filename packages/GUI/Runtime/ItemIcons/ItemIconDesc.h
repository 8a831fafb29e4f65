#pragma once

#include "Core/Runtime/UI/IPmrUIComponent.h"
#include "Engine/Scenes/Behaviour.h"
#include "TextMesh/MeshText.h"

#include <string>

namespace Palomir
{

class PmrImageLoader;
class PmrImage;

/// An icon with a description text.
class ItemIconDesc : public Behaviour, public IPmrUIComponent
{
    PMR_DESCRIBED;

public:
    void SetData(std::string iconPath, std::string desc);
    /// The text shows "have/cost", the count in the style for enough or not enough.
    void SetData(std::string iconPath, int haveCnt, int costCnt, const std::string& noEnoughStyle,
                 const std::string& enoughStyle);
    void SetData() override {}
    void Refresh() override {}

    Ref<PmrImageLoader> m_loader;
    Ref<MeshText> m_text;
};

/// One cost line, whose fields the game code fills.
class PmrItemCost : public Behaviour
{
    PMR_DESCRIBED;

public:
    Ref<PmrImageLoader> ImgIcon;
    Ref<MeshText> TxtCount;
    Ref<PmrImage> ImgQua;
    std::int32_t curId = 0;
    std::int32_t curNeed = 0;
    std::string curType;
    std::int32_t txtShowType = 0;
    bool cntEnough = false;
    bool bindAction = false;
};

/// A list of cost lines that grows by cloning a template line; lines are hidden, never destroyed.
class PmrItemCostList : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Raises `RangeError` outside the list.
    Ref<PmrItemCost> GetCostItem(int idx) const;
    void RefreshList(int count);

    const std::vector<Ref<PmrItemCost>>& items() const { return itemList; }

    Ref<PmrItemCost> template_;

protected:
    void Awake() override;

private:
    std::vector<Ref<PmrItemCost>> itemList;
    std::int32_t showCount = 0;
};

} // namespace Palomir
