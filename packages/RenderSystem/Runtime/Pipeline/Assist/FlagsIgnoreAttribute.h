#pragma once

namespace BRASK::Vantor::FirmWare
{

/// Marks an enum field whose flags the inspector shows as a plain choice. It has no effect at run time.
class FlagsIgnoreAttribute
{
};

} // namespace BRASK::Vantor::FirmWare
