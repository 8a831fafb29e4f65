/*
 * Drives tween proxies through hand-stepped frames and checks their ids, their life in a
 * TweenProxyCache and how a sequence chains them. Proxies are built, handed to a cache in the
 * cache tests, and read back after StepFrame has moved time on. Ids come from a process-wide
 * count, so the first test holds only while nothing earlier in the process has taken one.
 */
#include "Engine/Scenes/SceneObject.h"
#include "GUI/Runtime/TweenGraph/Proxies/TweenProxyExtensions.h"
#include "TestSupport/Frames.h"

#include <gmock/gmock.h>

namespace Palomir
{

using namespace TestSupport;

namespace
{

Ref<Transform> NewTransform()
{
    return SceneObject::Create()->transform();
}

} // namespace

TEST(TweenProxies, IdsCountUpAcrossTheProcessAndEmptyProxiesTakeNone)
{
    const auto first = TweenProxyExtensions::DOScale(NewTransform(), 2, 1);
    const auto second = TweenProxyExtensions::DOLocalJump(NewTransform(), Vector3::one, 1, 1, 1);
    EXPECT_EQ(first->id(), 1);
    EXPECT_EQ(second->id(), 2);
    // An empty proxy reads 0 and uses up no number, which is why the sequence proxy below gets 3
    // and not 4.
    EXPECT_EQ(New<TweenProxy>()->id(), 0);
    EXPECT_TRUE(first->tween().IsRecyclable());
    EXPECT_EQ(New<SequenceProxy>()->id(), 3);
}

TEST(TweenProxies, ATweenerLeavesItsCacheWhenKilledAndASequenceStays)
{
    const auto cache = New<TweenProxyCache>();
    const auto tweener = TweenProxyExtensions::DOLocalMoveX(NewTransform(), 5, 0.5f);
    const auto jump = TweenProxyExtensions::DOJump(NewTransform(), {1, 0, 0}, 1, 1, 0.5f);
    cache->AddTweenProxyToCache(tweener);
    const int jumpId = cache->AddTweenProxyToCache(jump);
    // One second outlasts both 0.5 s tweens. The tweener's end takes it out of the cache, so the
    // count falls from 2 to 1.
    StepFrame(1);
    EXPECT_EQ(cache->count(), 1u);
    EXPECT_TRUE(tweener->IsTweenKilled());
    EXPECT_TRUE(tweener->IsComplete());
    EXPECT_TRUE(tweener->IsInitialized());
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_EQ(tweener->Duration(true), 0.0f);
    EXPECT_EQ(tweener->PathGetPoint(0.5f), Vector3::zero);

    // The jump's sequence is gone, but its proxy stays until it is killed by id.
    EXPECT_TRUE(jump->IsTweenKilled());
    cache->SetTweennerProxySetLoops(jumpId, 3, LoopType::Yoyo);
    EXPECT_FALSE(cache->GetTweennerProxy(jumpId));
    cache->KillTweenProxyWithId(jumpId, false);
    cache->KillTweenProxyWithId(jumpId, false);
    EXPECT_EQ(cache->count(), 0u);
}

TEST(TweenProxies, StopCompletesWithoutCallbacksAndKillAllKillsWithoutCompleting)
{
    const auto cache = New<TweenProxyCache>();
    const auto transform = NewTransform();
    const auto stopped = TweenProxyExtensions::DOLocalMoveX(transform, 5, 1);
    int completions = 0;
    stopped->OnComplete([&] { ++completions; });
    const int id = cache->AddTweenProxyToCache(stopped);
    // Stopping jumps to the end value 5 but passes over the OnComplete handler.
    cache->StopTweenProxyWidthId(id);
    EXPECT_EQ(transform->localPosition().x, 5.0f);
    EXPECT_EQ(completions, 0);
    // Completing kills it, as auto-kill is on, and the kill takes it out of the cache.
    EXPECT_EQ(cache->count(), 0u);

    const auto looping = TweenProxyExtensions::DOLocalMoveY(transform, 4, 1);
    // A linear ease makes the half-way value easy to state: 0.5 s of 1 s towards 4 is 2. A kill
    // that completed the tween would leave 4 instead.
    looping->SetEase(Ease::Linear);
    const int loopId = cache->AddTweenProxyToCache(looping);
    cache->SetTweennerProxySetLoops(loopId, 2, LoopType::Restart);
    EXPECT_EQ(looping->Loops(), 2);
    cache->AddTweenProxyToCache(TweenProxyExtensions::DOJump(NewTransform(), Vector3::one, 1, 1, 1));
    StepFrame(0.5f);
    cache->KillAllTweenProxy();
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_TRUE(looping->IsTweenKilled());
    EXPECT_NEAR(transform->localPosition().y, 2.0f, 1e-4f);
    // Restarting a killed proxy must do no harm, and its loop count now reads 0 instead of the 2
    // set earlier.
    looping->Restart(true);
    EXPECT_EQ(looping->Loops(), 0);
}

TEST(TweenProxies, SequenceProxiesChainOtherProxies)
{
    const auto transform = NewTransform();
    const auto sequence = New<SequenceProxy>();
    std::string trace;
    sequence->Append(TweenProxyExtensions::DOLocalMoveX(transform, 1, 0.5f));
    sequence->AppendInterval(0.5f);
    sequence->AppendCallback([&] { trace += 'c'; });
    sequence->Join(TweenProxyExtensions::DOScale(transform, 3, 0.5f));
    // The move fills 0 to 0.5 s and the interval 0.5 to 1 s, so at 0.75 s the move is done and the
    // callback is still ahead. The next step reaches 1.75 s, past the callback and the joined
    // scale.
    StepFrame(0.75f);
    EXPECT_EQ(transform->localPosition().x, 1.0f);
    EXPECT_TRUE(trace.empty());
    StepFrame(1);
    EXPECT_EQ(trace, "c");
    EXPECT_EQ(transform->localScale(), Vector3(3, 3, 3));
}

} // namespace Palomir
