#pragma once

#include "Core/Runtime/DataSources/DataSourceService.h"
#include "Engine/Scenes/Behaviour.h"

namespace Palomir
{

/// Gives one scene object data sources of its own, seeded with authored values when it is created.
class PmrDataSourceBehaviour : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// An authored entry. This bare kind has no value and seeds nothing.
    struct StringKeyDataValue : virtual Object
    {
        std::string dataKey;
    };

    struct StringKeyIntValue : StringKeyDataValue
    {
        int dataValue = 0;
    };

    struct StringKeyFloatValue : StringKeyDataValue
    {
        float dataValue = 0.0f;
    };

    struct StringKeyLongValue : StringKeyDataValue
    {
        std::int64_t dataValue = 0;
    };

    struct StringKeyStringValue : StringKeyDataValue
    {
        std::string dataValue;
    };

    virtual Ref<IDataSourceService> dataSourceService() const { return m_DataSourceService; }

protected:
    void Awake() override;

private:
    Ref<IDataSourceService> m_DataSourceService = New<DefaultDataSourceService>();
    std::vector<Ref<StringKeyDataValue>> m_IntializeData; ///< A key that has a value already keeps it.
};

} // namespace Palomir
