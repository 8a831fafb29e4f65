/*
 * Stores a lane's new width, then wakes the network thread to apply it.
 */
#include "Engine/Web/WebLane.h"

#include "Engine/Web/NetworkThread.h"

namespace Engine
{

void WebLane::setWidth(int width)
{
    m_Width = width;
    Detail::NetworkThread::Instance().Wake();
}

} // namespace Engine
