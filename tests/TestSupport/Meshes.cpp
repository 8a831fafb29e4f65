/*
 * Builds a box from eight corners shared by twelve triangles, two to a face.
 */
#include "TestSupport/Meshes.h"

namespace TestSupport
{

Engine::Ref<Engine::Mesh> MakeBox(Engine::Vector3 min, Engine::Vector3 max)
{
    auto mesh = Engine::New<Engine::Mesh>();
    // Corners 0 to 3 go round the bottom, and each corner i + 4 lies above corner i.
    mesh->setVertices({{min.x, min.y, min.z},
                       {max.x, min.y, min.z},
                       {max.x, min.y, max.z},
                       {min.x, min.y, max.z},
                       {min.x, max.y, min.z},
                       {max.x, max.y, min.z},
                       {max.x, max.y, max.z},
                       {min.x, max.y, max.z}});
    // Top, bottom, then the four sides; reversing a triple would turn its face inwards.
    mesh->triangles = {4, 7, 6, 4, 6, 5, 0, 1, 2, 0, 2, 3, 0, 4, 5, 0, 5, 1,
                       1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};
    return mesh;
}

} // namespace TestSupport
