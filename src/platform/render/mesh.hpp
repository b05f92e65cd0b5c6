// Meshes with vertex colours: a mesh filter holds the mesh of an object, a mesh renderer draws it.
// A mesh whose vertices, colours, material tint and place on screen stay the same is drawn once
// into a cached picture and copied each frame, since filling coloured triangles is slow on the
// software renderer.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "renderer.hpp"

namespace engine {

class Mesh {
public:
    /// Positions in the object's local space.
    std::vector<Vector3> vertices;
    /// One colour per vertex; empty draws every vertex white.
    std::vector<Color> colors;
    /// Three vertex indices per triangle.
    std::vector<int> triangles;
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

/// Draws the mesh of the MeshFilter on the same object, vertex colours times the material tint.
class MeshRenderer : public Renderer {};

}  // namespace engine
