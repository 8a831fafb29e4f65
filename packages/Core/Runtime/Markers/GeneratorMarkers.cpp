#include "Core/Runtime/Markers/GeneratorMarkers.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(PmrAppOptionAttribute, Attribute)
{
    PMR_FIELD(useGetPropertyFunction);
}

PMR_REFLECT(PmrBinarySerializableAttribute, Attribute)
{
    PMR_FIELD(objectPoolName);
    PMR_FIELD(generateList);
    PMR_FIELD(writeTypeId);
    PMR_FIELD(supportIO);
    PMR_FIELD(supportCopyFromMethod);
}

PMR_REFLECT(DontBinarySerializeFieldAttribute, Attribute)
{
}

PMR_REFLECT(PmrBinaryConfigOutputAttribute, Attribute)
{
    PMR_FIELD(configGeneratorName);
    PMR_FIELD(luaOutputPath);
    PMR_FIELD(generateLuaLookup);
    PMR_FIELD(binaryOutputPath);
    PMR_FIELD(generateBinaryLookup);
}

PMR_REFLECT(PmrClassCodeGenInfoAttribute, Attribute)
{
    PMR_FIELD(templatePath);
}

PMR_REFLECT(NoToLuaAttribute, Attribute)
{
    PMR_FIELD(Bridge);
}

PMR_REFLECT(GenLuaWidgetAttribute, Attribute)
{
    PMR_FIELD(widgetNames);
}

GenLuaWidgetAttribute::GenLuaWidgetAttribute(std::vector<std::string> names) : widgetNames(std::move(names))
{
    if (widgetNames.empty())
    {
        widgetNames.emplace_back("UIObject");
    }
}

} // namespace Palomir
