#pragma once

#include "Base/Reflection/Value.h"

#include <string>

namespace Palomir
{

/// A message to the active states of a machine. Messages are plain values, lent for the length of the call.
class IFSMMessage
{
public:
    virtual ~IFSMMessage() = default;

    virtual int eventId() const = 0;
    virtual const Value& eventData() const = 0;
};

/// The usual message: an id and any value.
class FSMMessage : public IFSMMessage
{
public:
    FSMMessage() = default;
    explicit FSMMessage(int eventId, Value eventData = {}) : m_EventId(eventId), m_EventData(std::move(eventData)) {}

    int eventId() const override { return m_EventId; }
    void setEventId(int eventId) { m_EventId = eventId; }
    const Value& eventData() const override { return m_EventData; }
    void setEventData(Value eventData) { m_EventData = std::move(eventData); }

private:
    int m_EventId = 0;
    Value m_EventData;
};

/// Puts a game's messages into words, for its logs.
class IFSMDebugService : public virtual Object
{
public:
    virtual std::string GetMessageText(const IFSMMessage& message) const = 0;
};

} // namespace Palomir
