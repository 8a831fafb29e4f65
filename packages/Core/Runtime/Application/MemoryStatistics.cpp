/*
 * Builds a text of memory figures, with a scene census and pool statistics on request. One shared
 * string is cleared and refilled by each call, and the caller receives a copy. The census leaves
 * its counts in static fields that the text then reads, so it has to run before they are
 * formatted.
 */
#include "Core/Runtime/Application/MemoryStatistics.h"

#include "Base/Objects/Lifetime.h"
#include "Base/Text/Strings.h"
#include "Core/Runtime/Pools/ObjectPoolStatistics.h"
#include "Engine/Application/Application.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scenes/Scene.h"

namespace Palomir
{

namespace
{

std::string& s_StringBuilder()
{
    return Immortal<std::string, MemoryStatistics>();
}

float ToMegabytes(std::int64_t bytes)
{
    // 1024 times 1024, so 1,572,864 bytes come out as 1.5.
    constexpr float k_BytesPerMegabyte = 1048576.0f;
    return static_cast<float>(bytes) / k_BytesPerMegabyte;
}

} // namespace

std::string MemoryStatistics::GetMemoryStatistics(bool objectData, bool poolData)
{
    std::string& text = s_StringBuilder();
    text.clear();
    GetBriefMemoryStatistics(text);
    if (objectData)
    {
        TakeCensus();
        AppendLine(text, R"(gameObject\renderObject\visibleObject\ui.graphic)");
        AppendLine(text, Format("\t{0}\\{1}\\{2}\\{3}\t", objectCount, renderObjectCount, renderedObjectCount,
                                graphicObjectCount));
    }
    if (poolData)
    {
        ObjectPoolStatistics::GetStatistics(text);
    }
    return text;
}

void MemoryStatistics::GetBriefMemoryStatistics(std::string& text)
{
    const MemoryUsage usage = Application::GetMemoryUsage();
    text += Format("\talloc:{0:F1}\treserved:{1:F1}\tmono:{2:F1}\tmonoHeap:{3:F1}\t", ToMegabytes(usage.resident),
                   ToMegabytes(usage.reserved), ToMegabytes(usage.heapUsed), ToMegabytes(usage.heapSize));
}

void MemoryStatistics::TakeCensus()
{
    // The fields still hold the previous census, so counting has to start from zero.
    objectCount = renderObjectCount = renderedObjectCount = graphicObjectCount = 0;
    for (const Ref<Transform>& object : Scenes::FindAll<Transform>())
    {
        ++objectCount;
        // The renderer is tested first, so an object with both a renderer and a graphic counts
        // only as rendered. A visible renderer, a hidden one and a graphic on three objects give
        // 3, 2, 1 and 1.
        if (const auto renderer = object->GetComponent<Renderer>())
        {
            ++renderObjectCount;
            renderedObjectCount += renderer->isVisible() ? 1 : 0;
        }
        else if (object->GetComponent<Graphic>())
        {
            ++graphicObjectCount;
        }
    }
}

} // namespace Palomir
