#pragma once

#include "Tween/Tweens.h"

#include "Base/Collections/HashMap.h"

namespace Palomir
{

/// A tween handed to game code. It gives its tween a process-wide id, marks it recyclable and hears when the tween is
/// killed; from then on every operation does nothing and every query answers as for a finished tween, so game code
/// may keep a proxy after its tween is gone. Main thread only.
class TweenProxy : public virtual Object
{
public:
    using KillAction = Action<Ref<TweenProxy>>;

    /// Wraps nothing and takes no id.
    TweenProxy() = default;
    /// Takes the next id, marks the tween recyclable and becomes its kill callback, replacing any other.
    explicit TweenProxy(Tween tween);

    /// The last id handed out; the first proxy gets 1. Ids are never reused within a process.
    static int& S_GUID();

    int id() const { return m_Id; }
    void setId(int id) { m_Id = id; }
    /// The wrapped tween, or none once it was killed.
    Tween tween() const { return m_Tween; }
    /// Run once when the tween is killed, then cleared; a cache sets it.
    const KillAction& onKillTweenAction() const { return m_OnKillTweenAction; }
    void setOnKillTweenAction(KillAction action) { m_OnKillTweenAction = std::move(action); }

    void SetDelay(float delay);
    void SetEase(Ease ease);
    /// A text id, for logs and tools.
    void SetId(std::string id);
    void OnStart(Action<> callback);
    void OnComplete(Action<> callback);
    void OnUpdate(Action<> callback);

    /// Completes without callbacks.
    void Complete();
    void Complete(bool withCallbacks);
    void Flip();
    void ForceInit();
    void Goto(float to, bool andPlay);
    void GotoWaypoint(int waypointIndex, bool andPlay);
    void PlayBackwards();
    void PlayForward();
    void Rewind(bool includeDelay);
    void SmoothRewind();
    void TogglePause();
    void Restart(bool includeDelay);
    void Kill(bool complete);

    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    float Duration(bool includeLoops) const;
    float Elapsed(bool includeLoops) const;
    float ElapsedPercentage(bool includeLoops) const;
    float ElapsedDirectionalPercentage() const;
    float PathLength() const;
    bool IsActive() const;
    bool IsBackwards() const;
    bool IsPlaying() const;
    /// True once the tween is gone.
    bool IsComplete() const;
    /// True once the tween is gone.
    bool IsInitialized() const;
    bool IsTweenKilled() const;
    std::vector<Vector3> PathGetDrawPoints(int subdivisionsXSegment) const;
    Vector3 PathGetPoint(float pathPercentage) const;

protected:
    /// Called by the tweening library when the tween is killed.
    virtual void OnKill();
    virtual void Kill_Impl(bool complete);

    bool isAlive() const { return m_Tween != Tween(); }
    void Forget() { m_Tween = Tween(); }

private:
    friend class TweenProxyCache;

    void Init();

    KillAction m_OnKillTweenAction;
    int m_Id = 0;
    Tween m_Tween;
};

/// The proxy of a single tween.
class TweenerProxy : public TweenProxy
{
public:
    explicit TweenerProxy(Tween tweener);

    Tween tweener() const { return m_Tweener; }

    void SetLoops(int loops, LoopType loopType);
    void SetRecyclable(bool recyclable);

protected:
    void OnKill() override;

private:
    Tween m_Tweener;
};

/// The proxy of a sequence. Unlike other proxies it runs no kill action when its sequence ends by itself, so it stays
/// in its cache until it is killed by id or with all others.
class SequenceProxy : public TweenProxy
{
public:
    /// Makes a new empty sequence without target and wraps it.
    SequenceProxy();
    explicit SequenceProxy(Sequence sequence);

    Sequence sequence() const { return m_Sequence; }

    void Append(const Ref<TweenProxy>& proxy);
    void Join(const Ref<TweenProxy>& proxy);
    void Prepend(const Ref<TweenProxy>& proxy);
    void Insert(float atPosition, const Ref<TweenProxy>& proxy);
    void AppendInterval(float time);
    void AppendCallback(Action<> callback);
    void SetLoops(int loops, LoopType loopType);

protected:
    void OnKill() override;
    void Kill_Impl(bool complete) override;

private:
    Sequence m_Sequence;
};

/// The proxies of one widget by id, so that game code can reach a tween by its id and the widget can kill all of its
/// tweens when it goes. A tweener proxy leaves by itself when its tween is killed.
class TweenProxyCache : public virtual Object
{
public:
    /// Replaces an entry of the same id. Returns the id.
    int AddTweenProxyToCache(const Ref<TweenProxy>& proxy);
    void KillTweenProxyWithId(int id, bool complete);
    /// Completes the tween without callbacks; the entry stays until the tween is killed.
    void StopTweenProxyWidthId(int id);
    void SetTweennerProxySetLoops(int id, int number, LoopType loop);
    Ref<TweenerProxy> GetTweennerProxy(int id) const;
    void KillAllTweenProxy();

    std::size_t count() const { return m_TweenProxyCache.size(); }

private:
    void Remove(Ref<TweenProxy> proxy);

    HashMap<int, Ref<TweenProxy>> m_TweenProxyCache;
};

} // namespace Palomir
