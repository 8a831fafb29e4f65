#pragma once

namespace Sample
{

/// Whether the archer's shot is over: his arrow has ended, or it could not be shot.
bool IsTheShotOver();

} // namespace Sample
