/*
 * Lists the editor markers for reflection, with their base types and the fields they carry, and
 * builds the path of a task icon. A marker with an empty body carries no data, so its presence on
 * a field is the whole message.
 */
#include "Core/Runtime/Markers/InspectorMarkers.h"

#include "Base/Reflection/Reflect.h"

namespace Palomir
{

PMR_REFLECT(CheckForNullAttribute, FieldDrawerAttribute)
{
}

PMR_REFLECT(LayerFieldAttribute, FieldDrawerAttribute)
{
}

PMR_REFLECT(LayerFieldNameAttribute, FieldDrawerAttribute)
{
}

PMR_REFLECT(SortingLayerFieldAttribute, FieldDrawerAttribute)
{
}

PMR_REFLECT(PmrIdFieldAttribute, FieldDrawerAttribute)
{
    PMR_FIELD(idType);
}

PMR_REFLECT(WorldFloatingTextPmrIdFieldAttribute, FieldDrawerAttribute)
{
    PMR_FIELD(worldFloatingTextFieldName);
}

PMR_REFLECT(IconNameAttribute, Attribute)
{
    PMR_FIELD(IconName);
}

PMR_REFLECT(PmrCustomButtonAttribute, Attribute)
{
    PMR_FIELD(ButtonName);
}

PMR_REFLECT(PmrInfoBoxAttribute, Attribute)
{
    PMR_FIELD(message);
}

PMR_REFLECT(PmrTitleAttribute, Attribute)
{
    PMR_FIELD(Title);
}

PMR_REFLECT(RightClickMenuPath, Attribute)
{
    PMR_FIELD(menuPath);
}

PMR_REFLECT(PmrAssetCreateDirectoryAttribute, Attribute)
{
    PMR_FIELD(directory);
}

PMR_REFLECT(PmrAssetMenuAttribute, Attribute)
{
    PMR_FIELD(menuName);
    PMR_FIELD(assetFileName);
    PMR_FIELD(isSingleton);
}

std::string IconNameAttribute::IconPath() const
{
    // The first part becomes a `std::string` because two plain C strings cannot be joined with
    // `+`. The default icon gives "ROOT/Editor/Icons/Tasks/Play.png".
    return std::string(PACKAGE_ROOT) + "/Editor/Icons/Tasks/" + IconName;
}

} // namespace Palomir
