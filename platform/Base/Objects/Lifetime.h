#pragma once

#include "Base/Objects/Ref.h"

namespace Engine
{

/// Ends objects at a moment when none of their methods can be running: the end of the frame.
class Lifetime
{
public:
    /// From now on the object reads as empty through every reference. Its destructor runs at the end of the frame and
    /// drops its references, which breaks any cycle it is part of. Scene objects, components and assets go through
    /// `Destroy` instead, which calls their hooks first.
    static void MarkDestroyed(Object& object);

    /// Lets go of the object at the end of the frame instead of under the caller, as a full pool does.
    static void KeepUntilEndOfFrame(Ref<Object> object);

    /// Runs the pending destructors and releases. The frame loop calls it; nothing else should.
    static void EndFrame();
};

/// The one instance of `T` for `Tag`, made on first use and never destroyed. It is the same object in every library and
/// code package. Use it for static state whose type has a destructor:
///
///     State& GetState() { return Immortal<State>(); }
template <class T, class Tag = void>
T& Immortal()
{
    static T* const instance = new T();
    return *instance;
}

/// Something that holds a resource which its owner gives back at a moment of its choosing.
class IDisposable : public virtual Object
{
public:
    virtual void Dispose() = 0;
};

} // namespace Engine
