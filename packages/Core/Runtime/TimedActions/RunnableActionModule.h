#pragma once

#include "Core/Runtime/Extensions/ListExtends.h"
#include "Core/Runtime/Pools/ObjectPool.h"
#include "Engine/Frame/Time.h"

#include <vector>

namespace Palomir
{

/// Takes objects through a window of game time each: spawned at once, started after a delay, despawned after a
/// duration. Its owner calls `Update` once a frame. An object whose whole window falls between two updates is despawned
/// without having started.
template <class T>
class RunnableActionModule : public virtual Object
{
public:
    enum class UpdateMode
    {
        Updating = 0,
        Finished = 1,
    };

    using TargetAction = Action<const Ref<T>&>;
    using UpdateFunc = Func<UpdateMode(const Ref<T>&)>;

    /// One object in flight. All modules of the same `T` share one pool of entries.
    class RunnableActionModuleEntry : public virtual Object
    {
    public:
        /// How many entries the pool has made.
        static int poolCount() { return s_Pool()->countAll(); }

        static Ref<RunnableActionModuleEntry> Get(float time, float delay, float duration, Ref<T> effectInst,
                                                  TargetAction onStartAction, UpdateFunc onUpdateFunc)
        {
            Ref<RunnableActionModuleEntry> entry = ObjectPoolExtensions::Get(s_Pool());
            entry->m_IsStarted = false;
            entry->m_Delay = time + delay;
            entry->m_Timeout = time + delay + duration;
            entry->target = std::move(effectInst);
            entry->onStartAction = std::move(onStartAction);
            entry->onUpdateFunc = std::move(onUpdateFunc);
            return entry;
        }

        static void Recycle(const Ref<RunnableActionModuleEntry>& entry)
        {
            entry->OnRecycle();
            s_Pool()->Recycle(entry);
        }

        /// One step, at game time `t`. The step that starts the target does not update it.
        UpdateMode Update(float t)
        {
            if (t > m_Timeout)
            {
                return UpdateMode::Finished;
            }
            if (!(t > m_Delay))
            {
                return UpdateMode::Updating;
            }
            if (!std::exchange(m_IsStarted, true))
            {
                onStartAction(target);
                return UpdateMode::Updating;
            }
            return onUpdateFunc ? onUpdateFunc(target) : UpdateMode::Updating;
        }

        Ref<T> target;
        TargetAction onStartAction;
        UpdateFunc onUpdateFunc;

    private:
        static constexpr int k_PoolSize = 32;

        static const auto& s_Pool() { return StaticObjectPool<RunnableActionModuleEntry, k_PoolSize>(); }

        void OnRecycle()
        {
            target = nullptr;
            onStartAction = nullptr;
            onUpdateFunc = nullptr;
        }

        float m_Delay = 0.0f;   ///< The game time after which it starts.
        float m_Timeout = 0.0f; ///< The game time after which it ends.
        bool m_IsStarted = false;
    };

    RunnableActionModule() = default;

    /// The three actions are required. `onUpdateFunc` may be empty; it can end an object's window early.
    RunnableActionModule(TargetAction onSpawnAction, TargetAction onStartAction, UpdateFunc onUpdateFunc,
                         TargetAction onDespawnAction)
        : m_OnSpawnAction(std::move(onSpawnAction)),
          m_OnStartAction(std::move(onStartAction)),
          m_OnDespawnAction(std::move(onDespawnAction)),
          m_OnUpdateFunc(std::move(onUpdateFunc))
    {
    }

    int updatingCount() const { return CountOf(m_UpdateList); }

    /// `delay` and `duration` are seconds of game time.
    void Spawn(float delay, float duration, Ref<T> targetObject)
    {
        m_OnSpawnAction(targetObject);
        m_UpdateList.push_back(RunnableActionModuleEntry::Get(Time::time(), delay, duration, std::move(targetObject),
                                                              m_OnStartAction, m_OnUpdateFunc));
    }

    /// What a callback spawns gets its first step in the same call.
    void Update()
    {
        const Ref<RunnableActionModule> held = this;
        const float time = Time::time();
        for (int i = 0; i < updatingCount(); ++i)
        {
            const Ref<RunnableActionModuleEntry> entry = m_UpdateList[i];
            if (entry && entry->Update(time) == UpdateMode::Finished)
            {
                At(m_UpdateList, i) = nullptr;
                m_OnDespawnAction(entry->target);
                RunnableActionModuleEntry::Recycle(entry);
            }
        }
        ListExtends::RemoveNull(m_UpdateList);
    }

protected:
    TargetAction m_OnSpawnAction;
    TargetAction m_OnStartAction;
    TargetAction m_OnDespawnAction;
    UpdateFunc m_OnUpdateFunc;

private:
    std::vector<Ref<RunnableActionModuleEntry>> m_UpdateList; ///< Has empty slots during an update.
};

} // namespace Palomir
