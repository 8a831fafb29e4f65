/*
 * Reads a quadtree from the input bytes, then queries it whether or not the read finished. The
 * tree is made before the read, so whatever a `FormatError` cut short stays in it for the queries.
 */
#include "SceneSystem/Fuzz/ReadOrRefuse.h"
#include "SceneSystem/Tests/QuadTree/LoadItem.h"

using namespace Palomir;
using namespace Palomir::SceneSystem::Quadtree;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto codec = New<LoadItemCodec<QuadTreeNodeOnce<LoadItem>>>();
    const auto tree = New<QuadTreeOnce<LoadItem>>(Engine::Rect(0, 0, 1, 1));
    return ReadOrRefuse([&] {
        try
        {
            tree->ReadFromFile(Bytes(data, data + size), *codec);
        }
        catch (const FormatError&)
        {
            // A tree read in part is still queried, as a caller that goes on would.
        }
        std::vector<Ref<LoadItem>> results;
        const Engine::Rect whole = tree->Rect();
        for (const Engine::Rect& area :
             {whole, Engine::Rect(whole.x, whole.y, whole.width / 3, whole.height / 3), Engine::Rect(10, 10, 20, 20)})
        {
            results.clear();
            tree->Query(area, results);
            for (const Ref<LoadItem>& item : results)
            {
                item->Freeze();
            }
            // The same area is asked for again, now that the items found in it are frozen.
            tree->Query(area, results);
        }
        tree->root()->Contains(whole.center(), results);
        tree->Count();
        tree->Reset();
        results.clear();
        // `whole` is a copy taken before the reset, so this query covers the extent that was read.
        tree->Query(whole, results);
    });
}
