#pragma once

#include "ActorSystem/Runtime/ActorModules/AbstractActorModule.h"
#include "ActorSystem/Runtime/ActorModules/LoadRequestQueue.h"
#include "Core/Runtime/Modules/IUpdateCondition.h"

namespace Palomir::ActorSystem
{

/// What the game's body module reports of a part that it has loaded.
class ILoadBodyResult : public virtual Object
{
public:
    virtual int partID() const = 0;
    virtual int modelID() const = 0;
};

/// The base of a module that gathers an actor's loads and runs them in one batch, so that a slot which changes several
/// times is loaded once. Requests wait for as long as the actor is invisible. When a load raises, the whole batch runs
/// again in the next pass.
template <class TActor>
class LoadModule : public UpdatingActorModule<TActor>
{
public:
    /// Answers true each time the scaled interval has passed.
    class LoadModuleUpdateTicker : public IUpdateCondition
    {
    public:
        bool IsTrue(float deltaTime, float loadModuleUpdateInterval) override
        {
            const float timePassed = m_TimePassed + deltaTime;
            const bool isDue = timePassed > intervalScale * loadModuleUpdateInterval;
            m_TimePassed = isDue ? 0.0f : timePassed;
            return isDue;
        }

        static inline float intervalScale = 0.0f;

    private:
        float m_TimePassed = 0.0f;
    };

    /// Replaces a waiting request of the same load id.
    void AddLoadRequest(std::uint16_t type, int loadID, int id0, int id1 = 0)
    {
        m_LoadQueueList.Add({type, loadID, id0, id1});
    }

    void RemoveLoadRequest(int loadID) { m_LoadQueueList.Remove(loadID); }

    /// Queues a request; or, with `changeImmediate`, cancels the waiting one and calls the action instead.
    void UpdateLoadRequest(std::uint16_t loadType, int loadID, int id, const Action<int>& loadAction,
                           bool changeImmediate)
    {
        if (changeImmediate)
        {
            RemoveLoadRequest(loadID);
            loadAction(id);
        }
        else
        {
            AddLoadRequest(loadType, loadID, id);
        }
    }

    /// The same for a part, whose load id is `partType + loadType`.
    void UpdateLoadRequest(std::uint16_t loadType, int partType, int partID, const Action<int, int>& loadAction,
                           bool changeImmediate)
    {
        const int loadID = partType + loadType;
        if (changeImmediate)
        {
            RemoveLoadRequest(loadID);
            loadAction(partType, partID);
        }
        else
        {
            AddLoadRequest(loadType, loadID, partType, partID);
        }
    }

    void OnUpdate(float, float localDeltaTime) override
    {
        if (!m_LoadQueueList.requests().empty() && this->m_Actor->isVisible() && !IsBatchHeldBack(localDeltaTime))
        {
            m_LoadQueueList.ExecuteBatch([this](LoadRequest& request) { ExecutionLoadRequest(request); });
        }
    }

protected:
    /// Performs one load.
    virtual void ExecutionLoadRequest(LoadRequest& request) = 0;

    LoadRequestQueue m_LoadQueueList;

    /// Is given the delta time and the actor's load interval before each batch. Despite the name, *true* skips the
    /// batch, so a ticker's answer must be negated.
    Func<bool(float, float)> m_CanUpdateCondition;

private:
    bool IsBatchHeldBack(float deltaTime) const
    {
        return m_CanUpdateCondition && m_CanUpdateCondition(deltaTime, this->m_Actor->loadModuleUpdateInterval());
    }
};

} // namespace Palomir::ActorSystem
