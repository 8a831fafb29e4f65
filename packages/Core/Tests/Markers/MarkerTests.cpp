/*
 * Attaches markers to a small record through its reflection description and checks that they can
 * be found again with their values.
 */
#include "Base/Reflection/Reflect.h"
#include "Core/Runtime/Markers/GeneratorMarkers.h"
#include "Core/Runtime/Markers/InspectorMarkers.h"

#include <gmock/gmock.h>

namespace Palomir
{

struct MarkedRecord
{
    int skill = 0;
};

PMR_REFLECT(MarkedRecord)
{
    PMR_ATTRIBUTE(IconNameAttribute("Wait.png"));
    PMR_ATTRIBUTE(GenLuaWidgetAttribute());
    PMR_FIELD(skill).With(PmrIdFieldAttribute("Skill"));
}

namespace
{

TEST(Markers, ToolsFindThemThroughTheDescription)
{
    const Type& type = TypeOf<MarkedRecord>();
    const Field& field = *type.GetField("skill");

    // The marker is given only a file name, and IconPath puts the folder in front.
    EXPECT_EQ(type.FindAttribute<IconNameAttribute>()->IconPath(), "ROOT/Editor/Icons/Tasks/Wait.png");
    // Created without arguments, the marker still names one widget.
    EXPECT_THAT(type.FindAttribute<GenLuaWidgetAttribute>()->widgetNames, testing::ElementsAre("UIObject"));
    EXPECT_EQ(field.FindAttribute<PmrIdFieldAttribute>()->idType, "Skill");
    // The field's marker is found as a FieldDrawerAttribute too, while the type has no such marker
    // and gives null.
    EXPECT_TRUE(TypeOf<FieldDrawerAttribute>().IsInstance(field.attributes.at(0)));
    EXPECT_EQ(type.FindAttribute(TypeOf<FieldDrawerAttribute>()), nullptr);
}

} // namespace

} // namespace Palomir
