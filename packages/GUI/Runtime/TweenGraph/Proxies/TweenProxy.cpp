/*
 * Passes calls from game code on to a library tween while the proxy holds one, and answers with
 * fixed values afterwards. The constructor takes an id from a shared counter and binds the virtual
 * OnKill as the tween's kill callback, which is how a proxy learns of an end it did not ask for. A
 * kill asked of the proxy runs through Kill and Kill_Impl to the library, and the handle is
 * emptied before the library is called. Subclasses keep a second handle to the same tween, and the
 * cache maps ids to proxies and drops tweener entries through their kill action.
 */
#include "GUI/Runtime/TweenGraph/Proxies/TweenProxy.h"

#include "Base/Objects/Lifetime.h"

namespace Palomir
{

namespace
{

struct ProxyIds
{
    int last = 0;
};

} // namespace

int& TweenProxy::S_GUID()
{
    // The counter starts at 0 and Init increments before reading, so ids run 1, 2, 3 and 0 stays
    // with proxies that wrap nothing.
    return Immortal<ProxyIds>().last;
}

TweenProxy::TweenProxy(Tween tween) : m_Tween(tween)
{
    Init();
}

void TweenProxy::Init()
{
    m_Id = ++S_GUID();
    m_Tween.SetRecyclable(true);
    // A pointer to a virtual method picks the override at the time of the call, so a TweenerProxy
    // gets its own OnKill even though its part is not yet built when this line runs.
    m_Tween.OnKill(Bind(this, &TweenProxy::OnKill));
}

void TweenProxy::SetDelay(float delay)
{
    // Alive means only that the handle is not empty; a paused or completed tween that was not
    // killed still passes.
    if (isAlive())
    {
        m_Tween.SetDelay(delay);
    }
}

void TweenProxy::SetEase(Ease ease)
{
    if (isAlive())
    {
        m_Tween.SetEase(ease);
    }
}

void TweenProxy::SetId(std::string id)
{
    if (isAlive())
    {
        m_Tween.SetId(std::move(id));
    }
}

void TweenProxy::OnStart(Action<> callback)
{
    if (isAlive())
    {
        m_Tween.OnStart(std::move(callback));
    }
}

void TweenProxy::OnComplete(Action<> callback)
{
    if (isAlive())
    {
        m_Tween.OnComplete(std::move(callback));
    }
}

void TweenProxy::OnUpdate(Action<> callback)
{
    if (isAlive())
    {
        m_Tween.OnUpdate(std::move(callback));
    }
}

void TweenProxy::Complete()
{
    Complete(false);
}

void TweenProxy::Complete(bool withCallbacks)
{
    if (isAlive())
    {
        m_Tween.Complete(withCallbacks);
    }
}

void TweenProxy::Flip()
{
    if (isAlive())
    {
        m_Tween.Flip();
    }
}

void TweenProxy::ForceInit()
{
    if (isAlive())
    {
        m_Tween.ForceInit();
    }
}

void TweenProxy::Goto(float to, bool andPlay)
{
    if (isAlive())
    {
        m_Tween.Goto(to, andPlay);
    }
}

void TweenProxy::GotoWaypoint(int waypointIndex, bool andPlay)
{
    if (isAlive())
    {
        m_Tween.GotoWaypoint(waypointIndex, andPlay);
    }
}

void TweenProxy::PlayBackwards()
{
    if (isAlive())
    {
        m_Tween.PlayBackwards();
    }
}

void TweenProxy::PlayForward()
{
    if (isAlive())
    {
        m_Tween.PlayForward();
    }
}

void TweenProxy::Rewind(bool includeDelay)
{
    if (isAlive())
    {
        m_Tween.Rewind(includeDelay);
    }
}

void TweenProxy::SmoothRewind()
{
    if (isAlive())
    {
        m_Tween.SmoothRewind();
    }
}

void TweenProxy::TogglePause()
{
    if (isAlive())
    {
        m_Tween.TogglePause();
    }
}

void TweenProxy::Restart(bool includeDelay)
{
    if (isAlive())
    {
        m_Tween.Restart(includeDelay);
    }
}

// Leaves the kill action set, so a cached tweener proxy leaves its cache through OnKill, while a
// cached sequence proxy stays there with an empty handle.
void TweenProxy::Kill(bool complete)
{
    if (isAlive())
    {
        Kill_Impl(complete);
    }
}

// The count is not remembered: after three loops and a kill this gives 0, not 3.
int TweenProxy::CompletedLoops() const
{
    return isAlive() ? m_Tween.CompletedLoops() : 0;
}

int TweenProxy::Loops() const
{
    return isAlive() ? m_Tween.Loops() : 0;
}

float TweenProxy::Delay() const
{
    return isAlive() ? m_Tween.Delay() : 0.0f;
}

float TweenProxy::Duration(bool includeLoops) const
{
    return isAlive() ? m_Tween.Duration(includeLoops) : 0.0f;
}

float TweenProxy::Elapsed(bool includeLoops) const
{
    return isAlive() ? m_Tween.Elapsed(includeLoops) : 0.0f;
}

float TweenProxy::ElapsedPercentage(bool includeLoops) const
{
    return isAlive() ? m_Tween.ElapsedPercentage(includeLoops) : 0.0f;
}

float TweenProxy::ElapsedDirectionalPercentage() const
{
    return isAlive() ? m_Tween.ElapsedDirectionalPercentage() : 0.0f;
}

float TweenProxy::PathLength() const
{
    return isAlive() ? m_Tween.PathLength() : 0.0f;
}

// A killed tween reads false here but true in IsComplete and IsInitialized, so code that waits on
// IsComplete also gets past a tween killed midway.
bool TweenProxy::IsActive() const
{
    return isAlive() && m_Tween.IsActive();
}

bool TweenProxy::IsBackwards() const
{
    return isAlive() && m_Tween.IsBackwards();
}

bool TweenProxy::IsPlaying() const
{
    return isAlive() && m_Tween.IsPlaying();
}

bool TweenProxy::IsComplete() const
{
    return !isAlive() || m_Tween.IsComplete();
}

bool TweenProxy::IsInitialized() const
{
    return !isAlive() || m_Tween.IsInitialized();
}

bool TweenProxy::IsTweenKilled() const
{
    return !isAlive();
}

std::vector<Vector3> TweenProxy::PathGetDrawPoints(int subdivisionsXSegment) const
{
    return isAlive() ? m_Tween.PathGetDrawPoints(subdivisionsXSegment) : std::vector<Vector3>();
}

// The zero vector is also a possible point of a path; ask IsTweenKilled to tell the two apart.
Vector3 TweenProxy::PathGetPoint(float pathPercentage) const
{
    return isAlive() ? m_Tween.PathGetPoint(pathPercentage) : Vector3::zero;
}

void TweenProxy::OnKill()
{
    // Hold this proxy: the action may drop the last other reference to it.
    const Ref<TweenProxy> self(this);
    // Taking the action out before running it keeps it to one run, even if it leads back here.
    if (const KillAction action = std::exchange(m_OnKillTweenAction, {}))
    {
        action(self);
    }
    // Emptied last, so when the library ended the tween the action can still read tween(); after
    // Kill_Impl it is already empty.
    Forget();
}

void TweenProxy::Kill_Impl(bool complete)
{
    if (isAlive())
    {
        // With the handle emptied first, callbacks run by the kill see a dead proxy, and a nested
        // Kill stops at its isAlive test.
        const Tween tween = std::exchange(m_Tween, Tween());
        tween.Kill(complete);
    }
}

TweenerProxy::TweenerProxy(Tween tweener) : TweenProxy(tweener), m_Tweener(tweener)
{
}

void TweenerProxy::SetLoops(int loops, LoopType loopType)
{
    // Tests its own handle, which is emptied in OnKill and not in Kill_Impl.
    if (m_Tweener != Tween())
    {
        m_Tweener.SetLoops(loops, loopType);
    }
}

void TweenerProxy::SetRecyclable(bool recyclable)
{
    if (m_Tweener != Tween())
    {
        m_Tweener.SetRecyclable(recyclable);
    }
}

void TweenerProxy::OnKill()
{
    // Emptied before the base runs the kill action, so that action finds no tweener().
    m_Tweener = Tween();
    TweenProxy::OnKill();
}

SequenceProxy::SequenceProxy() : SequenceProxy(Tweens::NewSequence())
{
}

// Both members refer to one sequence: the base holds it as a plain Tween for the shared calls,
// m_Sequence gives access to the building calls.
SequenceProxy::SequenceProxy(Sequence sequence) : TweenProxy(sequence), m_Sequence(sequence)
{
}

void SequenceProxy::Append(const Ref<TweenProxy>& proxy)
{
    if (isAlive() && proxy)
    {
        // Hands over the wrapped tween, not the proxy: the added proxy keeps its own id, handle
        // and kill action.
        m_Sequence.Append(proxy->tween());
    }
}

void SequenceProxy::Join(const Ref<TweenProxy>& proxy)
{
    if (isAlive() && proxy)
    {
        m_Sequence.Join(proxy->tween());
    }
}

void SequenceProxy::Prepend(const Ref<TweenProxy>& proxy)
{
    if (isAlive() && proxy)
    {
        m_Sequence.Prepend(proxy->tween());
    }
}

void SequenceProxy::Insert(float atPosition, const Ref<TweenProxy>& proxy)
{
    if (isAlive() && proxy)
    {
        m_Sequence.Insert(atPosition, proxy->tween());
    }
}

void SequenceProxy::AppendInterval(float time)
{
    if (isAlive())
    {
        m_Sequence.AppendInterval(time);
    }
}

void SequenceProxy::AppendCallback(Action<> callback)
{
    if (isAlive())
    {
        m_Sequence.AppendCallback(std::move(callback));
    }
}

void SequenceProxy::SetLoops(int loops, LoopType loopType)
{
    if (isAlive())
    {
        m_Sequence.SetLoops(loops, loopType);
    }
}

void SequenceProxy::OnKill()
{
    // Unlike other proxies, the kill action does not run: the cache keeps a sequence proxy until told otherwise.
    Forget();
    // The base OnKill is not called, so an action that was set stays set without having run.
    m_Sequence = Sequence();
}

void SequenceProxy::Kill_Impl(bool complete)
{
    if (isAlive())
    {
        TweenProxy::Kill_Impl(complete);
    }
}

// The proxy must not be null. Its kill action is overwritten, so with two caches only the last one
// is told of the kill. The entry is keyed by the id of this moment, and Remove looks it up by the
// id at the kill, so setId belongs before this call.
int TweenProxyCache::AddTweenProxyToCache(const Ref<TweenProxy>& proxy)
{
    m_TweenProxyCache[proxy->id()] = proxy;
    proxy->setOnKillTweenAction(Bind(this, &TweenProxyCache::Remove));
    return proxy->id();
}

void TweenProxyCache::Remove(Ref<TweenProxy> proxy)
{
    const auto entry = m_TweenProxyCache.find(proxy->id());
    // The id alone is not enough, since setId allows duplicates: if A and then B were added with
    // id 5, the kill of A finds B here and must leave it.
    if (entry != m_TweenProxyCache.end() && entry->second == proxy)
    {
        m_TweenProxyCache.erase(entry);
    }
}

void TweenProxyCache::KillTweenProxyWithId(int id, bool complete)
{
    const auto entry = m_TweenProxyCache.find(id);
    if (entry == m_TweenProxyCache.end())
    {
        return;
    }
    const Ref<TweenProxy> proxy = entry->second;
    // The entry and the kill action go before the kill, so callbacks find the id already free and
    // no second removal runs; the local reference keeps the proxy alive until the end.
    m_TweenProxyCache.erase(entry);
    proxy->setOnKillTweenAction({});
    proxy->Kill_Impl(complete);
}

void TweenProxyCache::StopTweenProxyWidthId(int id)
{
    if (const Ref<TweenProxy>* proxy = m_TweenProxyCache.Find(id); proxy != nullptr && !(*proxy)->IsTweenKilled())
    {
        // Hold it: completing may kill the tween, whose kill action removes the entry.
        const Ref<TweenProxy> held = *proxy;
        held->Complete(false);
    }
}

void TweenProxyCache::SetTweennerProxySetLoops(int id, int number, LoopType loop)
{
    if (const Ref<TweenerProxy> proxy = GetTweennerProxy(id))
    {
        proxy->SetLoops(number, loop);
    }
}

Ref<TweenerProxy> TweenProxyCache::GetTweennerProxy(int id) const
{
    const Ref<TweenProxy>* proxy = m_TweenProxyCache.Find(id);
    return proxy != nullptr ? proxy->As<TweenerProxy>() : nullptr;
}

void TweenProxyCache::KillAllTweenProxy()
{
    // Killing runs no removal, since every kill action is cleared first; the map is left alone until the end.
    const auto entries = std::exchange(m_TweenProxyCache, {});
    // The walk is over the local map, so a proxy added by a callback lands in the emptied member
    // and outlives this call. If one kill also ends a later proxy, that proxy's action finds no
    // entry and its own turn finds it dead.
    for (const auto& [id, proxy] : entries)
    {
        proxy->setOnKillTweenAction({});
        proxy->Kill_Impl(false);
    }
}

} // namespace Palomir
