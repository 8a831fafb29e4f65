#pragma once

#include "Base/Collections/HashMap.h"
#include "Core/Runtime/Objects/PmrObject.h"
#include "Core/Runtime/Singletons/SingletonBehaviour.h"

#include <vector>

namespace Palomir
{

/// A look-up of objects by id, whatever their class.
class IPmrManagedObjectLookup : public virtual Object
{
public:
    virtual void OnUpdate() = 0;
};

/// The register of the look-ups. It neither keeps them alive nor ticks them.
class PmrManagedObjectLookupUpdateBehaviour : public SingletonBehaviour<PmrManagedObjectLookupUpdateBehaviour>
{
    PMR_DESCRIBED;

public:
    explicit PmrManagedObjectLookupUpdateBehaviour(float delayTime = 0.0f) : m_DelayTime(delayTime) {}

    void Add(const Ref<IPmrManagedObjectLookup>& lookup);

private:
    std::vector<Weak<IPmrManagedObjectLookup>> m_ObjectLookupList;
    /// Seconds. Both are only shown in the debugger.
    float m_TimePassed = 0.0f;
    float m_DelayTime;
};

/// A map from `objectId` to the objects of class `T`, an `IPmrObject`. Its owner reports their creation and their end.
template <class T>
class PmrManagedObjectLookup : public HashMap<std::uint32_t, Ref<T>>, public IPmrManagedObjectLookup
{
public:
    PmrManagedObjectLookup() { PmrManagedObjectLookupUpdateBehaviour::Instance()->Add(this); }

    /// Raises `DuplicateKeyError` when the id is taken; the first object stays.
    void OnObjectCreate(const Ref<T>& item) { this->Add(item->objectId(), item); }

    /// An object with id 0 is never removed.
    void OnObjectDestroy(const Ref<T>& item)
    {
        if (const std::uint32_t id = item->objectId(); id != 0)
        {
            this->Remove(id);
        }
    }

    bool Get(std::uint32_t id, Ref<T>& obj) const
    {
        obj = this->GetOrDefault(id);
        return this->Contains(id);
    }

    /// A plain look-up has nothing to do over time.
    void OnUpdate() override {}
};

} // namespace Palomir
