/*
 * Converts between a JSON string and a data object, with the converter type choosing the path or
 * settings.
 */
#include "Core/Runtime/JsonData/JsonHolder.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT_ENUM(JsonConverterType, Library, Engine);

PMR_REFLECT(JsonHolder, Object)
{
    PMR_FIELD(m_JsonString);
    PMR_FIELD(m_WriteToJson);
}

void JsonHolder::ReadDataObject(const Type& dataType, JsonConverterType converter)
{
    if (converter == JsonConverterType::Engine)
    {
        const Ref<Object> data = dataType.CreateObject();
        Json::Overwrite(m_JsonString, *data);
        // Assigned only after reading, so an error thrown before this leaves the earlier object in
        // place.
        m_DataObject = data;
    }
    else
    {
        m_DataObject = Json::Read(m_JsonString, dataType).Get<Ref<Object>>();
    }
}

void JsonHolder::WriteDataObject(JsonConverterType converter, const JsonOptions& librarySettings)
{
    constexpr JsonOptions k_EngineSettings{.ignoreReferenceLoops = true};
    // The caller's settings count only for the library converter. A missing object is written as
    // an empty string, not as JSON.
    const JsonOptions& settings = converter == JsonConverterType::Engine ? k_EngineSettings : librarySettings;
    m_JsonString = m_DataObject ? Json::Write(m_DataObject, settings) : std::string();
}

bool JsonHolder::TakeWriteRequest()
{
    // Asking clears the request, so it is answered with true once.
    return std::exchange(m_WriteToJson, false);
}

} // namespace Palomir
