#pragma once

#include "Base/Objects/Ref.h"

namespace Palomir
{

/// A resource that counts its users. The count is about the resource; the object's memory is held by `Ref` as ever.
class IRef : public virtual Object
{
public:
    virtual void Retain() = 0;
    virtual void Release() = 0;
    /// Releases a little later, so that another user can still retain it.
    virtual void AutoRelease() = 0;
};

/// Keeps the count, and does nothing when it reaches 0.
class RefObjectBase : public IRef
{
public:
    int ReferencedCount() const { return m_ReferencedCount; }

    void Retain() override { ++m_ReferencedCount; }
    void Release() override { --m_ReferencedCount; }

    /// After 0.1 seconds, or after `delay`, of unscaled time.
    void AutoRelease() override;
    void AutoRelease(float delay);

protected:
    int m_ReferencedCount = 0;
};

/// Gives its resource up when its last user releases it.
class RefObject : public RefObjectBase
{
public:
    void Release() override;

protected:
    virtual void DeleteSelf() = 0;
};

} // namespace Palomir
