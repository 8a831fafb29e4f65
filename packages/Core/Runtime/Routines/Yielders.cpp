/*
 * Hands out wait objects from one lasting cache, so repeated waits need no new allocation. Each
 * request names its slot in the cache, and `Request` fills that slot on first use.
 */
#include "Core/Runtime/Routines/Yielders.h"

#include "Base/Collections/HashMap.h"
#include "Base/Objects/Lifetime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Palomir
{

namespace
{

constexpr float k_SecondsTolerance = 0.00001f;

struct WaitCache
{
    Ref<WaitObject> _endOfFrame;
    Ref<WaitObject> _fixedUpdate;
    std::vector<std::pair<float, Ref<WaitObject>>> _waitForSecondsYielders;
    HashMap<int, Ref<WaitObject>> _waitForSecondsYielders_int;

    Ref<WaitObject>& SlotNear(float seconds)
    {
        const auto found = std::ranges::find_if(_waitForSecondsYielders, [&](const auto& entry) {
            // The equality test is needed for an infinite duration: infinity minus infinity is
            // NaN, which fails the tolerance test.
            return entry.first == seconds || std::abs(entry.first - seconds) <= k_SecondsTolerance;
        });
        // The first duration asked for stays: after 1.0, a request for 1.000005 gets the wait of
        // 1.0. The reference points into the vector, so it must be used before another entry is
        // added.
        return (found != _waitForSecondsYielders.end() ? *found
                                                       : _waitForSecondsYielders.emplace_back(seconds, nullptr))
            .second;
    }
};

template <class FindSlot>
Ref<WaitObject> Request(const Wait& wait, FindSlot findSlot)
{
    ++Yielders::_internalCounter;
    if (!Yielders::Enabled)
    {
        return New<WaitObject>(wait);
    }
    // `findSlot` is either a pointer to a member or a lambda; `std::invoke` takes both.
    Ref<WaitObject>& slot = std::invoke(findSlot, Immortal<WaitCache>());
    if (!slot)
    {
        slot = New<WaitObject>(wait);
    }
    return slot;
}

} // namespace

Ref<WaitObject> Yielders::EndOfFrame()
{
    return Request(WaitForFrameEnd(), &WaitCache::_endOfFrame);
}

Ref<WaitObject> Yielders::FixedUpdate()
{
    return Request(WaitForFixedStep(), &WaitCache::_fixedUpdate);
}

Ref<WaitObject> Yielders::GetWaitForSeconds(float seconds)
{
    return Request(WaitSeconds(seconds), [&](WaitCache& cache) -> auto& { return cache.SlotNear(seconds); });
}

Ref<WaitObject> Yielders::GetWaitForSeconds(int seconds)
{
    // Whole seconds have their own map with exact keys, so 2 and 2.0f give different objects.
    return Request(WaitSeconds(static_cast<float>(seconds)),
                   [&](WaitCache& cache) -> auto& { return cache._waitForSecondsYielders_int[seconds]; });
}

void Yielders::ClearWaitForSeconds()
{
    Immortal<WaitCache>()._waitForSecondsYielders.clear();
    Immortal<WaitCache>()._waitForSecondsYielders_int.clear();
}

} // namespace Palomir
