/*
 * Raises an engine error that carries PMR_PACKAGE_NAME as its message.
 */
#include "Base/Errors.h"

void RaiseFromGame()
{
    throw Engine::Error(PMR_PACKAGE_NAME);
}
