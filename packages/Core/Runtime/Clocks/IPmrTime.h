#pragma once

#include "Base/Objects/Ref.h"

namespace Palomir
{

/// A clock, in seconds. Whatever moves over time reads one, so that it can run at a speed of its own.
class IPmrTime : public virtual Object
{
public:
    virtual float timeScale() const = 0;
    virtual void setTimeScale(float scale) = 0;
    virtual float deltaTime() const = 0;
    virtual float time() const = 0;
};

/// Something that runs by a clock which can be replaced.
class IPmrTimeController : public virtual Object
{
public:
    virtual Ref<IPmrTime> currentTime() const = 0;
    virtual void setCurrentTime(Ref<IPmrTime> time) = 0;
};

} // namespace Palomir
