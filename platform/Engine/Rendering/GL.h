#pragma once

namespace Engine
{
/// Switches of the drawing state that hold for every camera until changed.
class GL
{
public:
    /// Draws back faces in place of front faces. A camera whose view is mirrored sets it while it draws, since the
    /// mirroring turns every triangle's winding around.
    static bool invertCulling() { return s_InvertCulling; }
    static void setInvertCulling(bool invert) { s_InvertCulling = invert; }

private:
    static inline bool s_InvertCulling = false;
};
} // namespace Engine
