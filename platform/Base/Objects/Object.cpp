#include "Base/Objects/Object.h"

#include "Base/Errors.h"
#include "Base/Objects/Ref.h"
#include "Base/Reflection/Reflect.h"

#include <sanitizer/asan_interface.h>

#include <functional>
#include <new>
#include <utility>

namespace Engine
{

PMR_REFLECT(Object)
{
    PMR_METHOD(ToString);
}

namespace
{

/// The allocation that the innermost running `New` has made and no `Object` constructor has claimed yet.
Detail::Lifeline* s_Unclaimed = nullptr;

Detail::Lifeline* Claim(Object* object)
{
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    if (s_Unclaimed == nullptr ||
        address - reinterpret_cast<std::uintptr_t>(s_Unclaimed->storage()) >= s_Unclaimed->objectSize)
    {
        throw InvalidOperationError("An Object must be made with New<T>(), not on the stack or as a member");
    }
    s_Unclaimed->object = object;
    return std::exchange(s_Unclaimed, nullptr);
}

} // namespace

Object::Object() : m_Lifeline(Claim(this))
{
}

Object::Object(const Object&) : Object()
{
}

const Type& Object::GetType() const
{
    return Detail::InternType(typeid(*this), nullptr);
}

std::string Object::ToString() const
{
    return GetType().fullName();
}

namespace Detail
{

void Lifeline::End()
{
    alive = false;
    if (Object* ending = std::exchange(object, nullptr))
    {
        ending->~Object();
        // The memory stays until the last reference goes; a raw pointer into it should still be caught.
        ASAN_POISON_MEMORY_REGION(storage(), objectSize);
    }
}

void Lifeline::OnLastRelease()
{
    // Held over the destructor, which may make and drop references to its own object.
    strong = 1;
    End();
    if (--strong == 0)
    {
        ReleaseWeak();
    }
}

void Lifeline::Free()
{
    ::operator delete(this);
}

Construction::Construction(std::size_t objectSize)
    : m_Lifeline(new(::operator new(sizeof(Lifeline) + objectSize)) Lifeline),
      m_Outer(std::exchange(s_Unclaimed, m_Lifeline))
{
    m_Lifeline->objectSize = static_cast<std::uint32_t>(objectSize);
}

Construction::~Construction()
{
    s_Unclaimed = m_Outer;
    if (m_Lifeline != nullptr)
    {
        // The constructor raised, and the language has already destroyed what it had built.
        m_Lifeline->object = nullptr;
        m_Lifeline->alive = false;
        m_Lifeline->Release();
    }
}

Lifeline* Construction::Finish()
{
    return std::exchange(m_Lifeline, nullptr);
}

void RaiseNullReference(bool destroyed)
{
    throw NullReferenceError(destroyed ? "The object has been destroyed" : "The reference is empty");
}

void RaiseNullReference(const Lifeline* lifeline, const std::type_info& referenced)
{
    if (lifeline == nullptr)
    {
        throw NullReferenceError("The reference is empty: it holds no " + InternType(referenced, nullptr).fullName());
    }
    // Until its destructor begins, a destroyed object still tells its class.
    const std::type_info& type = lifeline->object != nullptr ? typeid(*lifeline->object) : referenced;
    throw NullReferenceError("The object has been destroyed: it was a " + InternType(type, nullptr).fullName());
}

void RaiseInvalidCast(const std::type_info& from, const std::type_info& to)
{
    throw CastError("Cannot cast " + InternType(from, nullptr).fullName() + " to " +
                    InternType(to, nullptr).fullName());
}

} // namespace Detail

} // namespace Engine
