#pragma once

#include "Base/Callbacks/Delegate.h"

namespace Palomir::Events
{

/// The handle of one registration. Dropping it leaves the listener registered.
class IUnRegister : public virtual Object
{
public:
    virtual void UnRegister() = 0;
};

/// A handle that runs its action once; after that it is spent.
class CustomUnRegister final : public IUnRegister
{
public:
    explicit CustomUnRegister(Action<> onUnRegister) : mOnUnRegister(std::move(onUnRegister)) {}

    void UnRegister() override { std::exchange(mOnUnRegister, nullptr).InvokeIfSet(); }

private:
    Action<> mOnUnRegister;
};

/// A list of listeners, whatever their message type.
class IEasyEvent : public virtual Object
{
public:
    virtual Ref<IUnRegister> Register(Action<> action) = 0;
};

} // namespace Palomir::Events
