// Inside the platform only: draws a scene with an SDL renderer — the camera's background, the
// world's renderers in drawing order, every canvas over them, then the system's overlays (ads,
// notices). One per SDL renderer; it keeps the renderer's uploads and cached meshes.
#pragma once

#include <SDL2/SDL.h>

#include <unordered_map>
#include <vector>

#include "gpu_textures.hpp"
#include "platform/core/math.hpp"
#include "platform/render/frame_stats.hpp"

namespace engine {

class Scene;
class Camera;
class Component;
class SpriteRenderer;
class MeshRenderer;
class ParticleSystemRenderer;
class TextMesh;
class Graphic;
class Image;
class Text;
class Sprite;
class InputField;
struct Affine;
struct Rect;
struct Color;
struct Vector2;

class SceneRenderer {
public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(Scene& scene, int width, int height);
    const FrameStats& stats() const { return stats_; }

private:
    // World.
    void DrawWorld(Scene& scene);
    void DrawSprite(SpriteRenderer& r);
    void DrawMesh(MeshRenderer& r);
    void DrawParticles(ParticleSystemRenderer& r);
    void DrawTextMesh(TextMesh& r);
    // UI.
    void DrawCanvases(Scene& scene);
    bool Clip(const Rect& clip, const Rect& box);
    void DrawImage(Image& image, float alpha, bool pressed);
    void DrawText(Text& text, float alpha, const class InputField* field);
    void DrawCaret(const std::string& shown, const InputField& field, const text::TextStyle& style, SDL_FRect line, Color color);
    // System overlays.
    void DrawOverlays();

    /// Draws `sprite` on the quad that `toScreen` makes of its local rectangle. With `bakeTint`
    /// the tint's colour comes from a tinted copy of the picture (for tints that hold still).
    void DrawSpriteQuad(const Sprite& sprite, const Affine& toScreen, Color tint, bool flipX, bool flipY, float gray,
                        bool bakeTint = false);
    void FillQuad(const Vector2 corners[4], Color color);
    void Label(const std::string& text, int pixelSize, float centreX, float centreY, Color color);

    struct CachedMesh {
        size_t hash = 0;
        int stableFrames = 0;
        SDL_Texture* texture = nullptr;
        SDL_FRect box{};
        long lastFrame = 0;
    };

    SDL_Renderer* renderer_;
    GpuTextures textures_;
    std::unordered_map<const Component*, CachedMesh> meshes_;
    const Camera* camera_ = nullptr;
    int width_ = 0, height_ = 0;
    long frame_ = 0;
    FrameStats stats_;
};

}  // namespace engine
