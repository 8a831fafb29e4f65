#include "Engine/Maths/Vector4.h"

#include <fmt/format.h>

namespace Engine
{
std::string Vector4::ToString() const
{
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w);
}
} // namespace Engine
