#pragma once

#include "Base/Json/Json.h"

#include <vector>

namespace Engine
{

/// Turns described values into a JSON tree. Most code wants `Json`; a file format derives from this to store
/// references.
class JsonWriter
{
public:
    explicit JsonWriter(const JsonOptions& options = {}) : m_Options(options) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;
    virtual ~JsonWriter() = default;

    JsonTree Write(const Value& value);

protected:
    /// What stands for a reference to an object: by default the object itself. A discarded tree leaves the member out.
    virtual JsonTree WriteReference(Object& object, const Type& declared, bool isOwned);

    /// Calls the object's `OnBeforeSerialize`, then adds its authored fields to the members of `tree`.
    JsonTree WriteObject(Object& object, JsonTree tree);

private:
    JsonTree WriteValue(const Type& type, void* address);
    JsonTree WriteList(const Type& type, void* address);
    JsonTree WriteMap(const Type& type, void* address);
    JsonTree WriteFields(const Type& type, void* self, JsonTree tree);
    JsonTree WriteAny(Value& value);

    JsonOptions m_Options;
    std::vector<const Object*> m_OpenObjects;
};

} // namespace Engine
