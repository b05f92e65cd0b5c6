// Inside the platform only: one frame's drawing held as a list of commands before any of it
// reaches SDL, so that the scene renderer sees the whole frame first (what lies under a veil,
// whether an opaque picture covers the screen) and can hash a stretch of it.
#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct DrawCommand {
    enum class Kind : uint8_t { Copy, CopyEx, Fill, Geometry, Clip, NoClip };
    Kind kind = Kind::Copy;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    /// A copy's colour and alpha modulation, or a fill's colour.
    SDL_Color color{255, 255, 255, 255};
    SDL_Texture* texture = nullptr;
    /// A copy's source rectangle (the whole texture when `wholeSource`), or the clip rectangle.
    SDL_Rect rect{};
    bool wholeSource = false;
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    /// A geometry's vertices and indices in the list's arrays.
    uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
};

class DrawList {
public:
    void Reset();
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color mods,
              SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void CopyEx(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mods, double angle,
                SDL_RendererFlip flip);
    /// A blended rectangle of one colour.
    void Fill(const SDL_FRect& rect, SDL_Color color);
    void Geometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    /// Clips what follows to `clip` (null: no clip).
    void SetClip(const SDL_Rect* clip);

    size_t size() const { return commands_.size(); }
    const DrawCommand& operator[](size_t i) const { return commands_[i]; }
    /// Runs commands [begin, end) on `renderer`, starting unclipped and leaving it unclipped.
    void Run(SDL_Renderer* renderer, size_t begin, size_t end) const;
    /// A hash of commands [0, end) and of the geometry they draw.
    uint64_t Hash(size_t end) const;

private:
    std::vector<DrawCommand> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
