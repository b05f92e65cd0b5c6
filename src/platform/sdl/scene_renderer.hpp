// Inside the platform only: draws a scene with an SDL renderer — the camera's background, the
// world's renderers in drawing order, every canvas over them, then the system's overlays (ads,
// notices). One per SDL renderer; it keeps the renderer's uploads, cached meshes and the picture
// of what lies under a veil that holds still.
#pragma once

#include <SDL2/SDL.h>

#include <unordered_map>
#include <vector>

#include "draw_list.hpp"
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
    void DrawCaret(const std::string& shown, const InputField& field, const text::TextStyle& style, SDL_FRect line,
                   Color color);
    // System overlays.
    void DrawOverlays();

    /// Draws `sprite` on the quad that `toScreen` makes of its local rectangle. With `bakeTint`
    /// the tint's colour comes from a tinted copy of the picture (for tints that hold still).
    void DrawSpriteQuad(const Sprite& sprite, const Affine& toScreen, Color tint, bool flipX, bool flipY, float gray,
                        bool bakeTint = false);
    /// Copies the `src` part of `texture` onto `dst` (SDL pixels) in `mods`, turned by `angle`
    /// degrees; `opaque` when nothing under it shows through where it is drawn unturned.
    void CopyPicture(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, SDL_Color mods, double angle = 0,
                     SDL_RendererFlip flip = SDL_FLIP_NONE);
    void SetClip(const SDL_Rect* clip);
    void FillQuad(const Vector2 corners[4], Color color);
    /// Hands the frame's commands to SDL.
    void Flush(Color background);
    bool CoversScreen(const DrawCommand& c) const;
    void Label(const std::string& text, int pixelSize, float centreX, float centreY, Color color);

    struct CachedMesh {
        size_t hash = 0;
        int stableFrames = 0;
        SDL_Texture* texture = nullptr;
        SDL_FRect box{};
        long lastFrame = 0;
        bool opaque = false;
    };
    /// The picture of everything drawn before the last veil, while that stays the same.
    struct Under {
        SDL_Texture* texture = nullptr;
        uint64_t hash = 0;
        /// The last frame's hash of what lay under its veil: the picture is made when two
        /// frames in a row agree, so a fading or moving scene is never caught mid-way.
        uint64_t seen = 0;
        bool valid = false;
    };

    SDL_Renderer* renderer_;
    bool software_ = false;
    GpuTextures textures_;
    DrawList list_;
    bool clipped_ = false;
    SDL_Rect clip_{};
    Under under_;
    uint64_t meshReleases_ = 0;
    std::unordered_map<const Component*, CachedMesh> meshes_;
    const Camera* camera_ = nullptr;
    /// How far the world is drawn towards gray this frame.
    float gray_ = 0;
    int width_ = 0, height_ = 0;
    long frame_ = 0;
    FrameStats stats_;
};

}  // namespace engine
