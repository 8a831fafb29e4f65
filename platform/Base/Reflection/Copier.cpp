/*
 * Clones a group of objects in passes over a growing list of source and copy pairs. `Add` makes a
 * blank copy and records the pair; `Run` then fills each copy field by field. `CopyValue` picks
 * the way by the type's kind and recurses through records, lists and maps, while `Counterpart`
 * decides where each reference points and may append to the list that `Run` is walking. All
 * objects must be added before `Run`, except those it finds itself.
 */
#include "Base/Reflection/Copier.h"

#include "Base/Errors.h"
#include "Base/Text/Format.h"

#include <ranges>

namespace Engine
{

Ref<Object> Copier::Add(Object& source)
{
    const Type& type = source.GetType();
    if (!type.isDescribed())
    {
        throw InvalidOperationError(Format("{0} cannot be cloned: it has no PMR_REFLECT description", type));
    }
    Ref<Object> copy = type.CreateObject();
    // The size before `push_back` is the index the new pair gets: 0 for the first object.
    // Recording it before any field is copied is what ends cycles: if A owns B and B refers to A,
    // B's reference finds pair 0 and takes A's copy.
    m_PairOfSource.Add(&source, m_Pairs.size());
    m_Pairs.push_back({&source, copy, &type});
    return copy;
}

void Copier::Run()
{
    // By index and by value: copying a field may add the object it owns.
    for (std::size_t i = 0; i < m_Pairs.size(); ++i)
    {
        CopyObject(Pair(m_Pairs[i]), true);
    }

    // A back link may have named an object that joined only later. The group is complete now.
    if (m_HasUnresolvedBackLink)
    {
        // Say A links weakly to C, and owns B, which owns C. While A is filled, C has no copy, so
        // the link keeps the source. This second pass finds C's pair and redirects it. The
        // objects' `beforeWrite` hooks are not called again.
        for (std::size_t i = 0; i < m_Pairs.size(); ++i)
        {
            CopyObject(Pair(m_Pairs[i]), false);
        }
    }

    // Backwards, so that what an object owns is ready before the object is told.
    for (const Pair& pair : m_Pairs | std::views::reverse)
    {
        if (const auto afterRead = pair.type->shape().afterRead)
        {
            afterRead(dynamic_cast<void*>(pair.copy.Get()));
        }
    }
}

void Copier::CopyObject(const Pair& pair, bool callHook)
{
    // Casting to `void*` gives the start of the most derived object, which the shape of its
    // `GetType()` works on. The `Object` base may lie elsewhere in it, as it is inherited
    // virtually.
    void* from = dynamic_cast<void*>(&*pair.source);
    if (callHook && pair.type->shape().beforeWrite != nullptr)
    {
        pair.type->shape().beforeWrite(from);
    }
    CopyFields(*pair.type, from, dynamic_cast<void*>(&*pair.copy));
}

void Copier::CopyFields(const Type& type, void* from, void* to)
{
    // Each field of the copy is found through the copy: one kept outside the object's own bytes (a reference member
    // into a block the object owns) lies at no fixed distance from the object.
    const auto copyField = [&](const Field& field, void* source, void* target) {
        CopyValue(*field.type, source, target);
    };
    type.ForEachAuthoredFieldPair(from, to, copyField);
}

void Copier::CopyValue(const Type& type, void* from, void* to)
{
    const Detail::TypeShape& shape = type.shape();
    switch (shape.kind)
    {
    case TypeKind::Reference:
    case TypeKind::WeakReference:
        shape.unbox(Counterpart(shape.box(from).object(), shape.kind == TypeKind::Reference), to);
        break;
    case TypeKind::List:
    case TypeKind::Optional:
        CopyList(type, from, to);
        break;
    case TypeKind::Map:
        CopyMap(type, from, to);
        break;
    case TypeKind::Record:
        CopyRecord(type, from, to);
        break;
    default:
        shape.assign(from, to);
        break;
    }
}

// A record is no member of the group, so its hooks run right here around its fields. At its
// `afterRead`, objects that its references name may still be blank copies.
void Copier::CopyRecord(const Type& type, void* from, void* to)
{
    const Detail::TypeShape& shape = type.shape();
    if (!type.isDescribed())
    {
        throw InvalidOperationError(Format("{0} cannot be cloned: it has no PMR_REFLECT description", type));
    }
    if (shape.beforeWrite != nullptr)
    {
        shape.beforeWrite(from);
    }
    CopyFields(type, from, to);
    if (shape.afterRead != nullptr)
    {
        shape.afterRead(to);
    }
}

void Copier::CopyList(const Type& type, void* from, void* to)
{
    const Detail::TypeShape& shape = type.shape();
    const Type& element = *type.elementType();
    // Primitive elements hold no references to redirect, so the list is assigned whole.
    if (element.isPrimitive())
    {
        shape.assign(from, to);
        return;
    }

    const std::size_t count = shape.count(from);
    if (!shape.resize(to, count))
    {
        throw InvalidOperationError(Format("{0} cannot be cloned: its elements have no default", type));
    }
    for (std::size_t i = 0; i < count; ++i)
    {
        const auto copyElement = [&](void* source) {
            shape.withElement(to, i, [&](void* target) { CopyValue(element, source, target); });
        };
        shape.withElement(from, i, copyElement);
    }
}

void Copier::CopyMap(const Type& type, void* from, void* to)
{
    const Detail::TypeShape& shape = type.shape();
    const auto copyPair = [&](void* key, void* value) {
        // The key is completed before `emplace`, as its content decides the entry it belongs to.
        // The value is then copied in place, at the address `emplace` returns.
        const auto insert = [&](void* keyCopy) {
            CopyValue(*type.keyType(), key, keyCopy);
            CopyValue(*type.elementType(), value, shape.emplace(to, keyCopy));
        };
        type.keyType()->shape().withDefault(insert);
    };
    // Drops entries that the constructor or the first pass left. Otherwise a reference key
    // redirected in the second pass would stand beside its old entry.
    shape.clear(to);
    shape.forEachPair(from, copyPair);
}

Ref<Object> Copier::Counterpart(const Ref<Object>& source, bool isOwned)
{
    if (!source)
    {
        return nullptr;
    }
    // Looked up before the type is examined, so an object added explicitly is redirected even if
    // its type is `SharedByReference`.
    if (const std::size_t* index = m_PairOfSource.Find(source.Get()))
    {
        return m_Pairs[*index].copy;
    }
    const Type& type = source->GetType();
    if (!type.isDescribed() || type.FindAttribute<SharedByReference>() != nullptr)
    {
        return source;
    }
    // Only a link to an object that could still join asks for the second pass. If it never joins,
    // the copy goes on naming the source.
    m_HasUnresolvedBackLink |= !isOwned;
    return isOwned ? Add(*source) : source;
}

} // namespace Engine
