#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine
{

class Object;
class Type;

namespace Detail
{

/// The counts that stand in front of every object, in the same allocation. They outlive the object for as long as any
/// reference remains, which is how a reference can tell that its object is gone without touching it.
struct alignas(16) Lifeline
{
    std::uint32_t strong = 1;
    std::uint32_t weak = 1;   ///< Weak references, plus one for all the strong ones together.
    Object* object = nullptr; ///< Null before construction and once the destructor has begun.
    std::uint32_t objectSize = 0;
    bool alive = true;

    void* storage() { return this + 1; }

    void Retain() { ++strong; }

    void Release()
    {
        if (--strong == 0)
        {
            OnLastRelease();
        }
    }

    void RetainWeak() { ++weak; }

    void ReleaseWeak()
    {
        if (--weak == 0)
        {
            Free();
        }
    }

    /// Marks the object as gone and runs its destructor, unless that has happened already.
    void End();

private:
    void OnLastRelease();
    void Free();
};

/// The span of one `New`: owns the memory until the constructor has succeeded.
class Construction
{
public:
    explicit Construction(std::size_t objectSize);
    Construction(const Construction&) = delete;
    Construction& operator=(const Construction&) = delete;
    ~Construction();

    void* storage() const { return m_Lifeline->storage(); }

    /// Hands the first strong count to the caller.
    Lifeline* Finish();

private:
    Lifeline* m_Lifeline;
    Lifeline* m_Outer;
};

} // namespace Detail

/// The root of everything that has identity, and of every interface. Derive from it virtually, make instances with
/// `New<T>(...)` and hold them with `Ref<T>` or `Weak<T>` (see Ref.h). An object on the stack or as a by-value member
/// is a mistake and raises `InvalidOperationError`.
///
/// An object ends when its last `Ref` goes or when it is destroyed, whichever is first. Main thread only.
class Object
{
public:
    Object();
    /// A copy is a new object with an identity of its own.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    /// The most derived type of this object.
    const Type& GetType() const;

    /// The type's full name, unless overridden.
    virtual std::string ToString() const;

    /// True from the moment of destruction on. A method that calls out can ask this before it goes on.
    bool isDestroyed() const { return !m_Lifeline->alive; }

    /// For the reference and delegate types only.
    Detail::Lifeline* lifeline() const { return m_Lifeline; }

private:
    Detail::Lifeline* m_Lifeline;
};

} // namespace Engine

/// The framework sees the platform's names as its own, and may hide one with a type of the same name.
namespace Palomir
{
using namespace Engine;
}
