#pragma once

#include "Base/Objects/Lifetime.h"

#include <string>

namespace Palomir
{

class ISingletonManager : public virtual Object
{
public:
    /// Called once, when `Instance` already gives this object.
    virtual void OnCreate() = 0;
};

/// Something that can describe its state for `SingletonManagerSummary`.
class ISingletonSummary : public virtual Object
{
public:
    virtual void GetSummary(std::string& text) = 0;
};

/// The base of a plain class `T` that has one instance, made on first use. Main thread only.
template <class T>
class Singleton : public virtual Object
{
public:
    static Ref<T> Instance()
    {
        if (!s_Instance())
        {
            s_Instance() = New<T>();
            if constexpr (std::derived_from<T, ISingletonManager>)
            {
                const Ref<ISingletonManager> manager = s_Instance();
                manager->OnCreate();
            }
        }
        return s_Instance();
    }

    /// The instance if there is one; never makes it.
    static Ref<T> SharedInstance() { return s_Instance(); }

    /// Forgets the instance without disposing of anything. It may be called by the instance itself.
    static void Release() { Lifetime::KeepUntilEndOfFrame(std::exchange(s_Instance(), nullptr)); }

    static void ResetStaticVariables() { Release(); }

private:
    static Ref<T>& s_Instance() { return Immortal<Ref<T>, Singleton>(); }
};

/// A `Singleton` that is told of its creation and can describe itself. `T` supplies `OnCreate` and `GetSummary`.
template <class T>
class SingletonManager : public Singleton<T>, public ISingletonManager, public ISingletonSummary
{
};

} // namespace Palomir
