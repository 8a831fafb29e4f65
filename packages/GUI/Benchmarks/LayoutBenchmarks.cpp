#include "BenchmarkSupport/Compare.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/LayoutRebuilder.h"
#include "GUI/Runtime/Layout/PmrLayoutGroup.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace Palomir
{
namespace
{

using Engine::CanvasUpdateRegistry;
using Engine::LayoutElement;
using Engine::RectTransform;

constexpr int k_ChildCount = 100;

struct Sizes
{
    float min;
    float preferred;
    float flexible;
};

Sizes SizeOf(int index)
{
    return {static_cast<float>(10 + index % 7), static_cast<float>(20 + index % 5), index % 3 == 0 ? 1.0f : 0.0f};
}

/// A column of that many rows, each with a layout element.
struct Column
{
    Column()
    {
        root->transform()->SetParent(canvas->transform(), false);
        group->rectTransform()->sizeDelta = {300, 4000};
        group->childForceExpandHeight = false;
        for (int index = 0; index < k_ChildCount; ++index)
        {
            const Ref<SceneObject> row = SceneObject::Create("Row");
            row->transform()->SetParent(root->transform(), false);
            const Ref<LayoutElement> element = row->AddComponent<LayoutElement>();
            const Sizes sizes = SizeOf(index);
            element->setMinHeight(sizes.min);
            element->setPreferredHeight(sizes.preferred);
            element->setFlexibleHeight(sizes.flexible);
            rows.push_back(RectTransform::Of(*row->transform()));
        }
    }

    ~Column() { Destroy(canvas->sceneObject()); }

    Ref<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
    Ref<SceneObject> root = SceneObject::Create("Column");
    Ref<PmrVerticalLayoutGroup> group = root->AddComponent<PmrVerticalLayoutGroup>();
    std::vector<Ref<RectTransform>> rows;
};

void LayOutAColumnOf100(benchmark::State& state)
{
    const Column column;
    const Ref<RectTransform> rect = column.group->rectTransform();
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(rect);
    for (auto _ : state)
    {
        CanvasUpdateRegistry::ForceRebuildLayoutImmediate(rect);
        benchmark::DoNotOptimize(column.rows.back()->anchoredPosition);
    }
}

/// The same placement written out by hand: the totals, then each row's share, from sizes kept beside the rows.
void PlaceRectanglesInALoop(benchmark::State& state)
{
    const Column column;
    std::vector<Sizes> sizes;
    for (int index = 0; index < k_ChildCount; ++index)
    {
        sizes.push_back(SizeOf(index));
    }
    const float height = column.group->rectTransform()->rect().height;
    const float width = column.group->rectTransform()->rect().width;
    for (auto _ : state)
    {
        float totalMin = 0;
        float totalPreferred = 0;
        float totalFlexible = 0;
        for (const Sizes& size : sizes)
        {
            totalMin += size.min;
            totalPreferred += std::max(size.min, size.preferred);
            totalFlexible += size.flexible;
        }
        const float lerp = std::clamp((height - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
        const float multiplier = height > totalPreferred ? (height - totalPreferred) / totalFlexible : 0;
        float pos = 0;
        for (std::size_t index = 0; index < sizes.size(); ++index)
        {
            RectTransform& row = *column.rows[index];
            const float size = sizes[index].min + (sizes[index].preferred - sizes[index].min) * lerp +
                               sizes[index].flexible * multiplier;
            row.anchorMin = {0, 1};
            row.anchorMax = {0, 1};
            row.sizeDelta = {width, size};
            row.anchoredPosition = {width * row.pivot.x, -pos - size * (1 - row.pivot.y)};
            pos += size;
        }
        benchmark::DoNotOptimize(column.rows.back()->anchoredPosition);
    }
}

/// Where a row was put, compared bit for bit.
struct Placement
{
    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
    Engine::Vector2 sizeDelta;
    Engine::Vector2 anchoredPosition;

    bool operator==(const Placement& other) const { return std::memcmp(this, &other, sizeof(Placement)) == 0; }
};

Placement PlacementOf(const RectTransform& rect)
{
    return {rect.anchorMin, rect.anchorMax, rect.sizeDelta, rect.anchoredPosition};
}

/// What a column's rows ask of it on one axis, read from their layout elements as the group reads them: no size below
/// 0, the preferred size at least the min, and with forced expansion a flexible size of at least 1.
struct Asked
{
    float min;
    float preferred;
    float flexible;
};

Asked AskedOf(float min, float preferred, float flexible, bool forceExpand)
{
    const float least = std::max(min, 0.0f);
    const float flexibleShare = std::max(flexible, 0.0f);
    return {least, std::max(least, std::max(preferred, 0.0f)),
            forceExpand ? std::max(flexibleShare, 1.0f) : flexibleShare};
}

/// The group's whole pass written as a plain loop over the rows and their layout elements, by the same rules for a
/// column that controls its children's sizes and does not scale or reverse them: one walk reads the elements, places
/// each row across and adds up the column's totals, keeping each row's heights beside it; a second places the rows
/// down the column.
void PlainLoopOverTheLayoutElements(benchmark::State& state)
{
    const Column column;
    const PmrVerticalLayoutGroup& group = *column.group;
    std::vector<std::pair<RectTransform*, const LayoutElement*>> rows;
    for (const Ref<RectTransform>& row : column.rows)
    {
        rows.emplace_back(row.Get(), row->sceneObject()->GetComponent<LayoutElement>().Get());
    }
    std::vector<Asked> heights(rows.size());
    const Ref<RectTransform> area = group.rectTransform();
    // What the group places, to check that the loop places the same.
    CanvasUpdateRegistry::ForceRebuildLayoutImmediate(area);
    std::vector<Placement> placed;
    for (const Ref<RectTransform>& row : column.rows)
    {
        placed.push_back(PlacementOf(*row));
        row->sizeDelta = {};
        row->anchoredPosition = {};
    }
    for (auto _ : state)
    {
        const Engine::RectOffset padding = group.padding;
        const float spacing = group.spacing;
        const Engine::Vector2 size = area->rect().size();
        const auto anchor = static_cast<int>(group.childAlignment);
        const float alignX = static_cast<float>(anchor % 3) * 0.5f;
        const float alignY = static_cast<float>(anchor / 3) * 0.5f;
        const auto across = static_cast<float>(padding.horizontal());
        const auto along = static_cast<float>(padding.vertical());

        float totalMin = along;
        float totalPreferred = along;
        float totalFlexible = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            RectTransform& row = *rows[i].first;
            const LayoutElement& element = *rows[i].second;
            const Asked width = AskedOf(element.minWidth(), element.preferredWidth(), element.flexibleWidth(),
                                        group.childForceExpandWidth);
            const float rowWidth = std::clamp(size.x - across, width.min,
                                              std::max(width.min, width.flexible > 0 ? size.x : width.preferred));
            const float left = static_cast<float>(padding.left) + (size.x - (rowWidth + across)) * alignX;
            row.anchorMin.x = 0;
            row.anchorMax.x = 0;
            row.sizeDelta.x = rowWidth;
            row.anchoredPosition.x = left + rowWidth * row.pivot.x;

            heights[i] = AskedOf(element.minHeight(), element.preferredHeight(), element.flexibleHeight(),
                                 group.childForceExpandHeight);
            totalMin += heights[i].min + spacing;
            totalPreferred += heights[i].preferred + spacing;
            totalFlexible += heights[i].flexible;
        }
        if (!rows.empty())
        {
            totalMin -= spacing;
            totalPreferred -= spacing;
        }
        totalPreferred = std::max(totalMin, totalPreferred);

        float pos = static_cast<float>(padding.top);
        float flexibleMultiplier = 0;
        const float surplus = size.y - totalPreferred;
        if (surplus > 0 && totalFlexible == 0)
        {
            pos += (size.y - totalPreferred) * alignY;
        }
        else if (surplus > 0 && totalFlexible > 0)
        {
            flexibleMultiplier = surplus / totalFlexible;
        }
        const float lerp =
            totalMin != totalPreferred ? std::clamp((size.y - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
        {
            RectTransform& row = *rows[i].first;
            const Asked& height = heights[i];
            const float rowHeight =
                height.min + (height.preferred - height.min) * lerp + height.flexible * flexibleMultiplier;
            row.anchorMin.y = 1;
            row.anchorMax.y = 1;
            row.sizeDelta.y = rowHeight;
            row.anchoredPosition.y = -pos - rowHeight * (1 - row.pivot.y);
            pos += rowHeight + spacing;
        }
        benchmark::DoNotOptimize(column.rows.back()->anchoredPosition);
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        if (!(PlacementOf(*column.rows[i]) == placed[i]))
        {
            state.SkipWithError("the loop places the rows differently from the group");
        }
    }
}

PMR_COMPARE("Layout/VerticalGroupOf100", LayOutAColumnOf100, PlaceRectanglesInALoop,
            {.maxRatio = 3, .allocates = false});
// Against a plain loop that reads the rows' layout elements and writes their rect transforms by the same rules.
PMR_COMPARE("Layout/VerticalGroupOf100AgainstAPlainLoopOverTheElements", LayOutAColumnOf100,
            PlainLoopOverTheLayoutElements, {.maxRatio = 1.5, .allocates = false});

} // namespace
} // namespace Palomir
