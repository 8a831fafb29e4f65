#pragma once

#include "Base/Objects/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Palomir
{

/// Something with a name and an id, for logs and summaries.
class IPmrObject : public virtual Object
{
public:
    virtual const std::string& objectName() const = 0;
    virtual std::uint32_t objectId() const = 0;
};

/// The base of plain objects that get a generated id and name. Ids count up from 1.
class PmrObject : public virtual IPmrObject
{
public:
    /// Unless set, the full class name, "_" and the id as it is when the name is first asked for.
    const std::string& objectName() const override;
    void setObjectName(std::string name) { m_ObjectName = std::move(name); }

    std::uint32_t objectId() const override { return m_ObjectId; }

    /// Gives the object a fresh id, as for its next use from a pool. A name it has already stays.
    void GenerateNextObjectId() { m_ObjectId = NextObjectId_Impl(); }

    /// Appends a description, each line of it beginning with `tab`.
    virtual void GetSummary(std::string& builder, std::string_view tab) const;

    static std::uint32_t NextObjectId_Impl() { return ++s_ObjectID; }

private:
    static std::uint32_t s_ObjectID;

    mutable std::string m_ObjectName;
    std::uint32_t m_ObjectId = NextObjectId_Impl();
};

} // namespace Palomir
