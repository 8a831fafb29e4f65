#pragma once

#include "Base/Collections/OrderedMap.h"
#include "Base/Reflection/Reflect.h"
#include "Base/ScopeExit.h"
#include "Core/Runtime/Pools/ObjectPool.h"
#include "Core/Runtime/SceneObjects/TransformUtils.h"
#include "Core/Runtime/SpawnPools/IPoolableBehaviour.h"
#include "Engine/Frame/Time.h"
#include "PoolSystem/Runtime/TransformPools/PooledTransformList.h"

#include <string>
#include <vector>

namespace Palomir
{

/// Keeps inactive scene objects of many kinds for reuse, in one stack per key. It does not make objects and does not
/// track those that are out, so it cannot notice an object that is freed twice.
template <class K>
class TransformPool : public TransformPoolBase
{
public:
    using List = PooledTransformList<K>;

    /// Makes the object for a key whose stack is empty.
    template <class T>
    using CreateHandler = Func<Ref<T>(const K&)>;

    /// Authored cull limits for one key.
    struct TransformPoolTemplateConfig
    {
        K templateId{};
        int cullAbove = 8;
        int cullDelay = 30; ///< In seconds.
        int cullMaxPerPass = 2;
    };

    /// The component of a free object, which is activated, reset and told `OnRespawn`; or else a new one from the
    /// handler, which is only given its key.
    template <std::derived_from<IPoolableBehaviour<K>> T>
    Ref<T> Spawn(const K& poolID, const CreateHandler<T>& createHandler)
    {
        const auto find = [](const Transform& instance) { return instance.GetComponent<T>(); };
        return Spawn(poolID, find, [&] { return createHandler(poolID); }).template As<T>();
    }

    /// Tells the component `OnDespawn`, and frees its object.
    template <std::derived_from<IPoolableBehaviour<K>> T>
    void Despawn(const Ref<T>& behaviour)
    {
        const Ref<T> held = behaviour; // The notice may clear the caller's reference.
        held->OnDespawn();
        _FreeBehaviour(held->poolID(), held->transform());
    }

    /// Frees its object after that much game time, without telling it.
    template <std::derived_from<IPoolableBehaviour<K>> T>
    void Despawn(const Ref<T>& behaviour, float delay)
    {
        Despawn(behaviour->poolID(), behaviour->transform(), delay, false);
    }

    void Despawn(const K& poolID, const Ref<Transform>& instance) { _FreeBehaviour(poolID, instance); }

    /// The object stays active until the delay has passed, and is dropped if it is destroyed before.
    void Despawn(const K& poolID, const Ref<Transform>& instance, float delay, bool reparentNow)
    {
        if (reparentNow)
        {
            MoveUnderRoot(instance);
        }
        const Ref<DelayDespawnData> data = ObjectPoolExtensions::Get(DelayDespawnData::s_Pool());
        data->target = instance;
        data->poolId = poolID;
        data->despawnTime = Time::time() + delay;
        m_DelayDespawnList.push_back(data);
    }

    /// Takes the object freed last, as it is. One that has been destroyed is logged, and counts as none.
    bool SpawnPooledTransform(const K& poolID, Ref<Transform>& instance)
    {
        instance = nullptr;
        const Ref<List> list = freeTransform.GetOrDefault(poolID);
        if (!list)
        {
            return false;
        }
        list->useTimestamp = Time::time();
        if (list->Count() == 0)
        {
            return false;
        }
        instance = list->Spawn();
        if (!instance)
        {
            EngineLog::Error(
                Format("TransformPoolBase:GetPooledTransform {0} pooledTransform is already deleted", poolID));
        }
        return instance != nullptr;
    }

    bool SpawnPooledTransformAndSetActive(const K& poolID, Ref<Transform>& instance)
    {
        const bool isFound = SpawnPooledTransform(poolID, instance);
        if (isFound)
        {
            instance->sceneObject()->SetActive(true);
        }
        return isFound;
    }

    /// The number of free objects.
    int TransformCount() const
    {
        int count = 0;
        for (const auto& [key, list] : freeTransform)
        {
            count += list->Count();
        }
        return count;
    }

    /// Destroys the free objects and forgets the keys, with any limits they were given.
    void ClearTransform()
    {
        for (const auto& [key, list] : freeTransform)
        {
            list->DestroyNewest(list->Count());
        }
        freeTransform.clear();
    }

    /// Forgets the key. Its free objects are never handed out again, but still culled down to their limit.
    void RemovePool(const K& poolID) { freeTransform.Remove(poolID); }

    /// Refused: the pool makes its own lists.
    [[noreturn]] void AddPool(const Ref<List>& list) { throw NotImplementedError(""); }

    void GetDebugMessage(std::string& builder) const override
    {
        builder += Format("\tTransformPool:{0}\n", name());
        for (const auto& [key, list] : freeTransform)
        {
            builder += Format("\t\tkey:{0}\n\t\tcount:{1}\n", key, list->Count());
        }
    }

    OrderedMap<K, Ref<List>> freeTransform;

protected:
    using Poolable = Ref<IPoolableBehaviour<K>>;

    void Update() override
    {
        for (const Ref<List>& list : m_UpdatingTransformList)
        {
            list->OnUpdate(Time::deltaTime());
        }
        FreeDueObjects();
    }

    /// A list that is culled from now on, but not yet entered under its key.
    virtual Ref<List> CreateList(const K& poolID)
    {
        Ref<List> list = New<List>();
        list->poolID = poolID;
        list->transformPool = this;
        m_UpdatingTransformList.push_back(list);
        return list;
    }

    /// Resets a reused object.
    virtual void OnRespawnTransform(const Ref<Transform>& instance) { TransformUtils::SetIdentity(instance); }

    /// What the public form does, for any class of component.
    virtual Poolable Spawn(const K& poolID, FunctionRef<Poolable(const Transform&)> findComponent,
                           FunctionRef<Poolable()> create)
    {
        if (Ref<Transform> instance; SpawnPooledTransformAndSetActive(poolID, instance))
        {
            Poolable reused = findComponent(*instance);
            OnRespawnTransform(instance);
            reused->OnRespawn();
            return reused;
        }
        Poolable created = create();
        created->setPoolID(poolID);
        return created;
    }

    /// Enters a list with the limits of an authored record under that record's id.
    template <class Record>
    Ref<List> AddListFor(const Record& record)
    {
        Ref<List> list = CreateList(record.templateId);
        list->cullAbove = record.cullAbove;
        list->cullMaxPerPass = record.cullMaxPerPass;
        freeTransform.Add(record.templateId, list);
        return list;
    }

private:
    struct DelayDespawnData final : Object
    {
        static const Ref<ObjectPool<DelayDespawnData>>& s_Pool() { return StaticObjectPool<DelayDespawnData>(); }

        Ref<Transform> target;
        K poolId{};
        float despawnTime = 0.0f; ///< In game time.
    };

    /// Takes copies, since the object's hooks may reset the members that the caller passed.
    void _FreeBehaviour(K poolID, Ref<Transform> instance)
    {
        if (reparentWhenDespawn)
        {
            MoveUnderRoot(instance);
        }
        instance->sceneObject()->SetActive(false);
        if (!freeTransform.Contains(poolID))
        {
            freeTransform.Add(poolID, CreateList(poolID));
        }
        freeTransform.At(poolID)->Despawn(instance);
    }

    void FreeDueObjects()
    {
        const ScopeExit closeGaps([this] { std::erase(m_DelayDespawnList, nullptr); });
        // By index, since an object that is deactivated may ask for further delayed frees.
        for (std::size_t index = 0; index < m_DelayDespawnList.size(); ++index)
        {
            if (Time::time() >= m_DelayDespawnList[index]->despawnTime)
            {
                FreeDelayed(std::exchange(m_DelayDespawnList[index], nullptr));
            }
        }
    }

    void FreeDelayed(const Ref<DelayDespawnData>& data)
    {
        if (const Ref<Transform> target = std::exchange(data->target, nullptr))
        {
            _FreeBehaviour(data->poolId, target);
        }
        DelayDespawnData::s_Pool()->Recycle(data);
    }

    std::vector<Ref<List>> m_UpdatingTransformList; ///< Every list ever made, in the order they are culled.
    std::vector<Ref<DelayDespawnData>> m_DelayDespawnList;
};

} // namespace Palomir
