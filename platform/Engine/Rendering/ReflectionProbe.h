#pragma once

#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/Behaviour.h"

#include <vector>

namespace Engine
{

/// Captures the scene around it into a cube texture on request. Nothing is drawn; a request is recorded and counts
/// as finished once the frame it was made in has passed, as a device finishes it in the background.
class ReflectionProbe : public Behaviour
{
    PMR_DESCRIBED;

public:
    /// Starts a capture into `texture` (made on the first request) and answers its id, counting from 1.
    int RenderProbe();
    /// Whether the capture of that id has finished. Raises `RangeError` for an id that no request answered.
    bool IsFinishedRendering(int renderId) const;
    /// How many captures were requested.
    int renderCount() const { return static_cast<int>(m_RequestFrames.size()); }

    /// What the captures land in: a cube of `resolution` on each side; empty before the first request.
    const Ref<Cubemap>& texture() const { return m_Texture; }

    int resolution = 128; ///< In pixels along each face's side.

private:
    std::vector<int> m_RequestFrames; ///< By id - 1: the frame each request was made in.
    Ref<Cubemap> m_Texture;
};

} // namespace Engine
