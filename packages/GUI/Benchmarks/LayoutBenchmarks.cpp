#include "BenchmarkSupport/Compare.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/LayoutRebuilder.h"
#include "GUI/Runtime/Layout/PmrLayoutGroup.h"

#include <algorithm>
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

PMR_COMPARE("Layout/VerticalGroupOf100", LayOutAColumnOf100, PlaceRectanglesInALoop,
            {.maxRatio = 3, .allocates = false});

} // namespace
} // namespace Palomir
