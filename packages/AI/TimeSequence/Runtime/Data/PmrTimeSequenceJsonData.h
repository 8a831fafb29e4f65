#pragma once

#include "Core/Runtime/JsonData/PmrJsonData.h"

#include <cstdint>

namespace Palomir
{

/// A record that knows which of its owner's JSON payloads is its own.
class IPmrTimeSequenceJsonData : public virtual Object
{
public:
    virtual std::uint8_t GetJsonDataIndex() const = 0;
    virtual void SetJsonDataIndex(std::uint8_t index) = 0;
};

/// The base of the records that may carry data of a class of the game's, as JSON. For `fastMode` see `PmrJsonData`.
class PmrTimeSequenceJsonData : public virtual Object
{
    PMR_DESCRIBED;

public:
    void SetData(Ref<Object> data, bool fastMode);

    /// None when it carries nothing, or something that is no `T`.
    template <class T>
    Ref<T> GetData(bool fastMode) const
    {
        return m_JsonData ? m_JsonData->FromJson<T>(fastMode) : nullptr;
    }

private:
    Ref<PmrJsonData> m_JsonData;
};

} // namespace Palomir
