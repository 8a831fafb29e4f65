/*
 * Sets the skin of a skeleton by name. The check comes before the assignment, so a refused name
 * leaves the present skin in place.
 */
#include "Skeletal/Skeleton.h"

#include "Base/Collections/Lists.h"
#include "Base/Errors.h"
#include "Base/Text/Format.h"

namespace Engine
{

void Skeleton::SetSkin(std::string_view name)
{
    if (!Contains(m_Data->skins, name))
    {
        throw ArgumentError(Format("The skeleton '{0}' has no skin '{1}'", m_Data->name(), name));
    }
    m_SkinName = name;
}

} // namespace Engine
