#pragma once

#include "Base/Json/Json.h"

#include <string>
#include <string_view>

namespace Engine
{

/// Turns a tree from `Json::ParseTree` into described values. Every failure is a `FormatError` that names the place.
/// Most code wants `Json`; a file format derives from this to give references a meaning.
class JsonReader
{
public:
    /// `sourceName` opens every error message. A strict reader refuses members that the type does not have.
    explicit JsonReader(std::string sourceName = "JSON", bool isStrict = false);
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;
    virtual ~JsonReader() = default;

    Value Read(const JsonTree& tree, const Type& type);

    /// Sets the object's authored fields from the members, then calls its `OnAfterDeserialize`.
    void Fill(const JsonTree& tree, Object& target);

protected:
    /// Adds one step to the place that errors name, for as long as it lives.
    class Step
    {
    public:
        Step(JsonReader& reader, std::string_view member);
        Step(JsonReader& reader, std::size_t index);
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step();

    private:
        std::string& m_Place;
        std::size_t m_Length;
    };

    /// The object that a non-null tree stands for. By default a new plain object.
    virtual Ref<Object> ReadReference(const JsonTree& tree, const Type& declared);

    /// A blank object of the tree's "$type", or of the declared class when it names none.
    Ref<Object> Create(const JsonTree& tree, const Type& declared) const;

    /// The class that `Create` would make: the tree's "$type" or the declared class. Raises when that is no concrete
    /// class assignable to the declared one.
    const Type& CreatableType(const JsonTree& tree, const Type& declared) const;

    void Expect(bool isMet, std::string_view expected, const JsonTree& found) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    void ReadValue(const JsonTree& tree, const Type& type, void* address);
    void ReadInteger(const JsonTree& tree, const Type& type, void* address) const;
    void ReadFloat(const JsonTree& tree, const Type& type, void* address) const;
    void ReadFromText(const std::string& text, const Type& type, void* address) const;
    void ReadObject(const JsonTree& tree, const Type& type, void* address);
    void ReadList(const JsonTree& tree, const Type& type, void* address);
    void ReadMap(const JsonTree& tree, const Type& type, void* address);
    void ReadFields(const JsonTree& tree, const Type& type, void* self);
    void RefuseUnknownMembers(const JsonTree& tree, const Type& type) const;
    Value ReadAny(const JsonTree& tree);
    const Type* FindNamedType(const JsonTree& tree) const;

    std::string m_SourceName;
    std::string m_Place;
    bool m_IsStrict;
};

} // namespace Engine
