#pragma once

#include "Base/Reflection/Attribute.h"

#include <string>
#include <vector>

namespace Palomir
{

// Markers that steer the code generators. The running game never reads them.

/// An option of the application.
struct PmrAppOptionAttribute : Attribute
{
    bool useGetPropertyFunction = false;
};

/// A type that gets a binary serialiser.
struct PmrBinarySerializableAttribute : Attribute
{
    std::string objectPoolName;
    bool generateList = false;
    bool writeTypeId = false;
    bool supportIO = false;
    bool supportCopyFromMethod = false;
};

/// A field that the binary serialiser leaves out.
struct DontBinarySerializeFieldAttribute : Attribute
{
};

/// How and where a configuration type is exported.
struct PmrBinaryConfigOutputAttribute : Attribute
{
    static constexpr const char* kBinaryDataPath = "Assets/GameAssets/Data/BinaryData";
    static constexpr const char* kLuaDataPath = "LocalFile/SharedSource/ServerConfig/EngineData";

    std::string configGeneratorName = "Palomir.Hotfix.Serializer.PmrBinaryConfigGenerator";
    std::string luaOutputPath = kLuaDataPath;
    bool generateLuaLookup = false;
    std::string binaryOutputPath = kBinaryDataPath;
    bool generateBinaryLookup = false;
};

/// The template from which a class's code is generated.
struct PmrClassCodeGenInfoAttribute : Attribute
{
    std::string templatePath;
};

/// A member that the Lua binding leaves out.
struct NoToLuaAttribute : Attribute
{
    bool Bridge = false;
};

/// The kinds of widget for which Lua wrappers are written.
struct GenLuaWidgetAttribute : Attribute
{
    /// No names means "UIObject" alone.
    explicit GenLuaWidgetAttribute(std::vector<std::string> names = {});

    std::vector<std::string> widgetNames;
};

} // namespace Palomir
