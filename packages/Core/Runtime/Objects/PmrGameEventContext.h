#pragma once

#include "Base/Reflection/Value.h"

#include <cstdint>

namespace Palomir
{

/// How far the work that an event reports on has come.
class PmrGameEventContextProgress final : public virtual Object
{
public:
    float progressValue = 0.0f;
    int totalCount = 0;
    std::int64_t totalBytes = 0;
    int currentCount = 0;
    std::int64_t currentBytes = 0;
};

/// What travels with a game event. It keeps the sender alive, so the sender must not keep it.
class PmrGameEventContext : public virtual Object
{
public:
    PmrGameEventContext() = default;
    explicit PmrGameEventContext(Value sender) : eventSender(std::move(sender)) {}

    /// Made on the first read.
    const Ref<PmrGameEventContextProgress>& progress();

    Value userDataObject;
    Value eventSender;

private:
    Ref<PmrGameEventContextProgress> m_PmrGameEventContextProgress;
};

} // namespace Palomir
