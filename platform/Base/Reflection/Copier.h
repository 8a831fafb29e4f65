#pragma once

#include "Base/Collections/HashMap.h"
#include "Base/Reflection/Type.h"

#include <vector>

namespace Engine
{

/// Copies the authored fields of a group of objects, and points references within the group at the copies.
///
/// A plain described object that a field holds by `Ref` joins the group, so it is copied too, once. References to
/// anything else (see `SharedByReference`) are kept as they are.
class Copier
{
public:
    /// Copies one described object with everything it owns.
    template <class T>
    static Ref<T> Clone(const Ref<T>& source)
    {
        Copier copier;
        const Ref<Object> copy = copier.Add(*source);
        copier.Run();
        return copy.Cast<T>();
    }

    /// Adds an object to the group and returns its copy, which is blank until `Run`. Raises `InvalidOperationError` for
    /// a type that is not described or has no parameterless constructor.
    Ref<Object> Add(Object& source);

    /// Fills the copies, calling the sources' `OnBeforeSerialize` first and the copies' `OnAfterDeserialize` last.
    void Run();

private:
    struct Pair
    {
        Ref<Object> source;
        Ref<Object> copy;
        const Type* type = nullptr;
    };

    void CopyObject(const Pair& pair, bool callHook);
    void CopyFields(const Type& type, void* from, void* to);
    void CopyValue(const Type& type, void* from, void* to);
    void CopyRecord(const Type& type, void* from, void* to);
    void CopyList(const Type& type, void* from, void* to);
    void CopyMap(const Type& type, void* from, void* to);
    Ref<Object> Counterpart(const Ref<Object>& source, bool isOwned);

    std::vector<Pair> m_Pairs;
    HashMap<const Object*, std::size_t> m_PairOfSource;
    bool m_HasUnresolvedBackLink = false;
};

} // namespace Engine
