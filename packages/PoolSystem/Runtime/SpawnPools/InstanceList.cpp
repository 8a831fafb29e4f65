#include "PoolSystem/Runtime/SpawnPools/InstanceList.h"

namespace Palomir
{

std::string NameOf(const Ref<Transform>& instance)
{
    return instance ? instance->name() : "<NULL>";
}

void InstanceList::Place::MoveToEndOf(Nodes& target)
{
    target.splice(target.end(), *list, node);
    list = &target;
}

void InstanceList::Append(const Ref<Transform>& instance)
{
    if (Place* place = m_Places.Find(instance))
    {
        place->MoveToEndOf(m_Listed);
        return;
    }
    m_Places.Add(instance, {&m_Listed, m_Listed.insert(m_Listed.end(), instance)});
}

void InstanceList::Remove(const Ref<Transform>& instance)
{
    if (Place* place = m_Places.Find(instance))
    {
        place->MoveToEndOf(m_Absent);
    }
}

void InstanceList::Forget(const Ref<Transform>& instance)
{
    if (const Place* place = m_Places.Find(instance))
    {
        place->list->erase(place->node);
        m_Places.Remove(instance);
    }
}

void InstanceList::Clear()
{
    m_Places.clear();
    m_Listed.clear();
    m_Absent.clear();
}

bool InstanceList::Contains(const Ref<Transform>& instance) const
{
    const Place* place = m_Places.Find(instance);
    return place != nullptr && place->list == &m_Listed;
}

} // namespace Palomir
