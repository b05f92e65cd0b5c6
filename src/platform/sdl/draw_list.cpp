// Commands keep the modulation and blend mode they were recorded with and set them again when
// run: a texture drawn twice in a frame in two tints must not take the later tint for both.
#include "draw_list.hpp"

#include <bit>

namespace engine {
namespace {

// Recording calls append one command each and copy geometry into two arrays that all commands
// share by offset; SDL sees nothing until Run replays a range in recorded order. Hash folds a
// prefix of the same commands and arrays into 64 bits, so a caller can tell whether two frames
// would draw that prefix alike. Reset must empty the three vectors together, because a command's
// offsets mean nothing against another frame's arrays. Textures are held as bare pointers, so they
// must stay alive until the last Run.
void Mix(uint64_t& h, uint64_t v) { h = (h ^ v) * 0x100000001b3ull; }
// Hashes the bit pattern, not the value, so 0.0 and -0.0 count as different.
void MixFloat(uint64_t& h, float f) { Mix(h, std::bit_cast<uint32_t>(f)); }
void MixColor(uint64_t& h, SDL_Color c) {
    Mix(h, uint64_t(c.r) << 24 | uint64_t(c.g) << 16 | uint64_t(c.b) << 8 | c.a);
}

}  // namespace

void DrawList::Reset() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color mods,
                    SDL_BlendMode blend) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.texture = texture;
    // A null source leaves `rect` at zero, so the hash of a whole-texture copy depends on the flag
    // alone.
    c.wholeSource = src == nullptr;
    if (src) c.rect = *src;
    c.dst = dst;
    c.color = mods;
    c.blend = blend;
    commands_.push_back(c);
}

void DrawList::CopyEx(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color mods, double angle,
                      SDL_RendererFlip flip) {
    // The blend mode stays at the command's default, blending; turned and flipped copies have no
    // opaque form.
    DrawCommand c;
    c.kind = DrawCommand::Kind::CopyEx;
    c.texture = texture;
    c.rect = src;
    c.dst = dst;
    c.color = mods;
    c.angle = angle;
    c.flip = flip;
    commands_.push_back(c);
}

void DrawList::Fill(const SDL_FRect& rect, SDL_Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.dst = rect;
    c.color = color;
    commands_.push_back(c);
}

void DrawList::Geometry(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Geometry;
    // Offsets are taken before the arrays grow. After a quad of 4 vertices and 6 indices, the next
    // one gets firstVertex 4 and firstIndex 6, while its own indices still count from 0.
    c.firstVertex = uint32_t(vertices_.size());
    c.vertexCount = uint32_t(vertexCount);
    c.firstIndex = uint32_t(indices_.size());
    c.indexCount = uint32_t(indexCount);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    commands_.push_back(c);
}

void DrawList::SetClip(const SDL_Rect* clip) {
    DrawCommand c;
    c.kind = clip ? DrawCommand::Kind::Clip : DrawCommand::Kind::NoClip;
    if (clip) c.rect = *clip;
    commands_.push_back(c);
}

void DrawList::Run(SDL_Renderer* renderer, size_t begin, size_t end) const {
    // A range may start mid-list, so a clip set before `begin` is not applied to it.
    SDL_RenderSetClipRect(renderer, nullptr);
    for (size_t i = begin; i < end && i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        switch (c.kind) {
            case DrawCommand::Kind::Copy:
            case DrawCommand::Kind::CopyEx:
                SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
                SDL_SetTextureAlphaMod(c.texture, c.color.a);
                if (c.kind == DrawCommand::Kind::Copy)
                    SDL_RenderCopyF(renderer, c.texture, c.wholeSource ? nullptr : &c.rect, &c.dst);
                else SDL_RenderCopyExF(renderer, c.texture, &c.rect, &c.dst, c.angle, nullptr, c.flip);
                break;
            case DrawCommand::Kind::Fill:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
                SDL_RenderFillRectF(renderer, &c.dst);
                break;
            case DrawCommand::Kind::Geometry:
                // The pointer starts at the command's first vertex, which is why indices need no
                // rebasing. No texture: the vertex colours alone fill it.
                SDL_RenderGeometry(renderer, nullptr, vertices_.data() + c.firstVertex, int(c.vertexCount),
                                   indices_.data() + c.firstIndex, int(c.indexCount));
                break;
            case DrawCommand::Kind::Clip: SDL_RenderSetClipRect(renderer, &c.rect); break;
            case DrawCommand::Kind::NoClip: SDL_RenderSetClipRect(renderer, nullptr); break;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

uint64_t DrawList::Hash(size_t end) const {
    uint64_t h = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < end && i < commands_.size(); ++i) {
        const DrawCommand& c = commands_[i];
        Mix(h, uint64_t(c.kind) << 32 | uint64_t(c.blend) << 8 | uint64_t(c.flip) << 1 | uint64_t(c.wholeSource));
        MixColor(h, c.color);
        Mix(h, uint64_t(reinterpret_cast<uintptr_t>(c.texture)));
        // Going through uint32_t keeps a negative y from spreading its sign bits over x's half: -1
        // becomes 0xFFFFFFFF in the low half only.
        Mix(h, uint64_t(uint32_t(c.rect.x)) << 32 | uint32_t(c.rect.y));
        Mix(h, uint64_t(uint32_t(c.rect.w)) << 32 | uint32_t(c.rect.h));
        MixFloat(h, c.dst.x);
        MixFloat(h, c.dst.y);
        MixFloat(h, c.dst.w);
        MixFloat(h, c.dst.h);
        Mix(h, std::bit_cast<uint64_t>(c.angle));
        // Texture coordinates are left out because Run draws geometry without a texture.
        for (uint32_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
            MixFloat(h, vertices_[v].position.x);
            MixFloat(h, vertices_[v].position.y);
            MixColor(h, vertices_[v].color);
        }
        for (uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) Mix(h, uint32_t(indices_[k]));
    }
    return h;
}

}  // namespace engine
