#pragma once

#include "Base/Json/Json.h"
#include "Base/Reflection/Described.h"

#include <string>

namespace Palomir
{

/// The two ways between an object and its text. They agree on what a text means, so either reads what the other wrote.
enum class JsonConverterType
{
    /// For any object graph: the text may be "null" or name a subclass, and a reference loop is an error unless the
    /// holder's settings say otherwise.
    Library = 0,
    /// For plain data: the text fills a new object of exactly the data type, and reference loops are left out.
    Engine = 1,
};

/// What the JSON holders share: a stored text, and the object made from it on first use. Data types are described
/// classes. Changing the text does not refresh an object that was made already. A text that does not fit its type
/// raises `FormatError`.
class JsonHolder : public virtual Object
{
    PMR_DESCRIBED;

public:
    const std::string& jsonString() const { return m_JsonString; }
    void setJsonString(std::string text) { m_JsonString = std::move(text); }

    const Ref<Object>& dataObject() const { return m_DataObject; }
    void setDataObject(Ref<Object> data) { m_DataObject = std::move(data); }

protected:
    JsonHolder() = default;

    void ReadDataObject(const Type& dataType, JsonConverterType converter);

    /// Without a data object the text becomes empty.
    void WriteDataObject(JsonConverterType converter, const JsonOptions& librarySettings);

    /// Answers whether writing back was asked for, and clears the request.
    bool TakeWriteRequest();

private:
    Ref<Object> m_DataObject;
    std::string m_JsonString;
    bool m_WriteToJson = false; ///< Set by the authoring tools when they have edited the data object.
};

} // namespace Palomir
