#pragma once

#include "Base/Objects/Ref.h"
#include "Base/Reflection/Described.h"

#include <optional>
#include <string>

namespace Palomir
{

/// An authored value under an id, owned by the asset or component that lists it. Each subclass holds one kind of value,
/// and answers 0 or none for the others.
class PmrUserDataValue : public virtual Object
{
    PMR_DESCRIBED;

public:
    int dataId() const { return m_DataId; }
    virtual int intValue() const { return 0; }
    virtual float floatValue() const { return 0.0f; }
    virtual std::optional<std::string> stringValue() const { return std::nullopt; }

protected:
    PmrUserDataValue() = default;

private:
    int m_DataId = 0;
};

/// An authored integer.
class PmrIntUserDataValue : public PmrUserDataValue
{
    PMR_DESCRIBED;

public:
    int intValue() const override { return m_IntValue; }

private:
    int m_IntValue = 0;
};

/// An authored float.
class PmrFloatUserDataValue : public PmrUserDataValue
{
    PMR_DESCRIBED;

public:
    float floatValue() const override { return m_FloatValue; }

private:
    float m_FloatValue = 0.0f;
};

/// An authored text.
class PmrStringUserDataValue : public PmrUserDataValue
{
    PMR_DESCRIBED;

public:
    std::optional<std::string> stringValue() const override { return m_StringValue; }

private:
    std::string m_StringValue;
};

} // namespace Palomir
