// The frame: background, world renderers sorted by layer, order and creation, canvases in their
// sorting order and hierarchy order, then overlays. World and canvas points are mapped to SDL's
// pixels (origin top left, y down) by one affine map each, so sprites, rectangles and texts all
// go through the same quad drawing. The frame is recorded first and handed to SDL whole: under a
// full-screen veil (a panel's dimmed backdrop) the scene usually holds still, and is then copied
// from one picture instead of drawn and dimmed again.
#include "scene_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

#include "platform/ads/ads.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/system_ui.hpp"
#include "platform/core/time.hpp"
#include "platform/core/transform.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/component_kind.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text/script.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/ui/button.hpp"
#include "platform/render/ui/canvas.hpp"
#include "platform/render/ui/graphic.hpp"
#include "platform/render/ui/input_field.hpp"
#include "platform/render/ui/rect_mask.hpp"
#include "platform/render/ui/ui_events.hpp"

namespace engine {
namespace {

// Turns a scene into a list of draw commands and plays that list to an SDL renderer. Draw fixes
// the size, main camera and gray amount for the frame, then the world, canvas and overlay passes
// append to list_ in painting order, and Flush runs it. Commands refer to textures held by
// textures_ and meshes_, so pictures gone idle are let go only after Flush. The clip kept in
// clipped_ and clip_ mirrors the one recorded in the list, because CopyPicture has to know it
// while recording.
constexpr float kDegrees = 180.0f / Mathf::PI;
// Drops mesh pictures not drawn for this many frames.
constexpr long kMeshFrames = 120;

// Clamps before scaling, so colours above 1 or below 0 can't wrap round in the byte, and rounds to
// nearest: 0.5 gives 127.5, stored as 128.
Uint8 Byte(float v) { return Uint8(std::lround(Mathf::Clamp01(v) * 255)); }

// Moves a colour towards its own brightness and leaves alpha alone. The weights add up to 1, so
// white stays white; pure red at amount 0.5 becomes about (0.61, 0.11, 0.11).
Color Grayed(Color c, float amount) {
    if (amount <= 0) return c;
    const float l = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    return Color::Lerp(c, Color(l, l, l, c.a), amount);
}

// Scales first, then shifts: x becomes sx * x + tx. A negative sy turns y-up into y-down, so
// Map(1, -1, 0, 600) sends y = 0 to 600 and y = 600 to 0.
Affine Map(float sx, float sy, float tx, float ty) {
    Affine a;
    a.m[0][0] = sx;
    a.m[1][1] = sy;
    a.t = {tx, ty, 0};
    return a;
}

SDL_FPoint Point(Vector3 p) { return {p.x, p.y}; }

// Depends on the order of the values, so the same numbers on swapped vertices give a different
// hash.
void HashMix(size_t& h, size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
void HashFloat(size_t& h, float f) { HashMix(h, std::hash<float>{}(f)); }

text::HorizontalAlign AlignOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: return text::HorizontalAlign::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return text::HorizontalAlign::Right;
        default: return text::HorizontalAlign::Center;
    }
}

// 0 top, 0.5 middle, 1 bottom.
float RowOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight: return 0;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: return 1;
        default: return 0.5f;
    }
}

// Goes through AlignOf so that the placing of a text's picture and the alignment of lines inside
// it agree.
float ColumnOf(TextAnchor a) {
    const text::HorizontalAlign h = AlignOf(a);
    return h == text::HorizontalAlign::Left ? 0 : h == text::HorizontalAlign::Right ? 1 : 0.5f;
}

SDL_Color Mods(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

void Mix(uint64_t& h, uint64_t v) { h = (h ^ v) * 0x100000001b3ull; }

}  // namespace

// The renderer is borrowed, not owned. If its info can't be read, software_ stays false and
// CopyPicture leaves all scaling to SDL.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

// Has to run while the SDL renderer still exists, since destroying a renderer frees its textures
// too.
SceneRenderer::~SceneRenderer() {
    for (auto& [r, m] : meshes_)
        if (m.texture) SDL_DestroyTexture(m.texture);
    if (under_.texture) SDL_DestroyTexture(under_.texture);
}

void SceneRenderer::Draw(Scene& scene, int width, int height) {
    // The picture under the veil is as large as the frame, so a new size makes it useless.
    // Resetting the whole struct also forgets the hashes that vouch for it.
    if ((width != width_ || height != height_) && under_.texture) {
        SDL_DestroyTexture(under_.texture);
        under_ = {};
    }
    width_ = width;
    height_ = height;
    stats_ = {};
    camera_ = Camera::main();
    gray_ = Material::GrayAmount();
    list_.Reset();
    clipped_ = false;
    // The world passes dereference camera_ unchecked, so they run only with a camera; canvases and
    // overlays are drawn either way.
    if (camera_) DrawWorld(scene);
    DrawCanvases(scene);
    DrawOverlays();
    Flush(camera_ ? camera_->backgroundColor : Color::Hex(0x101522));
    ++frame_;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // frame_ has already moved on, so a mesh just drawn is 1 frame old here. One last drawn in
        // frame 10 goes at the end of frame 130, when 131 - 10 = 121 exceeds the limit. Doing this
        // before Flush could free a texture that the list still names.
        if (frame_ - it->second.lastFrame > kMeshFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            ++meshReleases_;
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    textures_.EndFrame();
}

// Truncation can lose a pixel: in a frame 720 wide, a box at x = 0.4 with width 719.9 reaches only
// 0 + 719 and doesn't count as covering.
bool SceneRenderer::CoversScreen(const DrawCommand& c) const {
    // Whole pixels, as SDL takes them.
    const int x = int(c.dst.x), y = int(c.dst.y), w = int(c.dst.w), h = int(c.dst.h);
    return x <= 0 && y <= 0 && x + w >= width_ && y + h >= height_;
}

// Plays the recorded list to the frame. Everything up to and including the last veil may be
// replaced by one kept picture, once the hash over those commands shows that they repeat.
void SceneRenderer::Flush(Color background) {
    // The last veil: a blended fill over the whole screen, with no clip on it.
    size_t veil = list_.size();
    // Follows the clip commands as the list would apply them. As the chosen veil has no clip on
    // it, the list can be cut right after it and the rest run on its own with no clip missing.
    bool clipped = false;
    for (size_t i = 0; i < list_.size(); ++i) {
        const DrawCommand& c = list_[i];
        if (c.kind == DrawCommand::Kind::Clip) clipped = true;
        else if (c.kind == DrawCommand::Kind::NoClip) clipped = false;
        else if (c.kind == DrawCommand::Kind::Fill && !clipped && CoversScreen(c)) veil = i;
    }
    const SDL_Color clear = Mods(background.WithAlpha(1));
    // A frame whose first picture is opaque and covers it needs no clearing.
    auto clearFrame = [&] {
        // Only the very first command is looked at, so no clip can have been set before it. The
        // lambda paints whichever target is current: the frame itself or the kept picture.
        if (list_.size() > 0 && list_[0].kind == DrawCommand::Kind::Copy && list_[0].blend == SDL_BLENDMODE_NONE &&
            CoversScreen(list_[0]))
            return;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
    };
    size_t from = 0;
    if (veil < list_.size()) {
        // Textures freed so far count too: a new one may have taken a freed one's address.
        uint64_t hash = list_.Hash(veil + 1);
        // The background colour and the frame size are part of the kept picture but not of the
        // commands, so they're mixed in separately.
        Mix(hash, uint64_t(clear.r) << 16 | uint64_t(clear.g) << 8 | clear.b);
        Mix(hash, uint64_t(uint32_t(width_)) << 32 | uint32_t(height_));
        Mix(hash, textures_.releases());
        Mix(hash, meshReleases_);
        // Takes two equal frames to pay for a picture. Frame 1 with hash A only stores it as seen
        // and draws directly; frame 2 finds A again and paints the picture; frame 3 finds it valid
        // and skips the commands. A frame with hash B clears valid and draws directly, but keeps
        // the texture for reuse.
        if (under_.valid && under_.hash == hash) {
            from = veil + 1;
        } else if (hash == under_.seen && SDL_RenderTargetSupported(renderer_)) {
            if (!under_.texture)
                under_.texture =
                    SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
            // If the texture or the target can't be had, from stays 0 and the frame is drawn in
            // the ordinary way.
            if (under_.texture && SDL_SetRenderTarget(renderer_, under_.texture) == 0) {
                clearFrame();
                list_.Run(renderer_, 0, veil + 1);
                SDL_SetRenderTarget(renderer_, nullptr);
                // The picture already contains background and veil, so it replaces the frame's
                // pixels instead of being blended with them.
                SDL_SetTextureBlendMode(under_.texture, SDL_BLENDMODE_NONE);
                under_.valid = true;
                under_.hash = hash;
                from = veil + 1;
            }
        } else {
            under_.valid = false;
        }
        under_.seen = hash;
    } else if (under_.texture) {
        // With no veil left the full-size texture is given back, and the next veil starts again
        // from an unseen hash.
        SDL_DestroyTexture(under_.texture);
        under_ = {};
    }
    // A nonzero from means that under_.texture holds the result of exactly the commands before it,
    // the veil included.
    if (from > 0) {
        SDL_RenderCopy(renderer_, under_.texture, nullptr, nullptr);
        stats_.keptUnderVeil = int(from);
    } else {
        clearFrame();
    }
    list_.Run(renderer_, from, list_.size());
    // Leaves the renderer in blending mode, which clearFrame may have switched off.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Records one picture by one of three routes: turned or mirrored through CopyEx, from a
// ready-scaled copy, or as a plain copy that SDL stretches if needed. The angle is in degrees.
void SceneRenderer::CopyPicture(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, SDL_Color mods, double angle,
                                SDL_RendererFlip flip) {
    if (!texture) return;
    // SDL's own test for a copy it can make without turning the picture.
    if (flip != SDL_FLIP_NONE || int(angle / 360) != angle / 360) {
        // Whole turns don't come here: 720 / 360 is exactly 2, while 90 / 360 is 0.25 and
        // truncates to 0.
        list_.CopyEx(texture, src, dst, mods, angle, flip);
        return;
    }
    // A scaled copy is drawn from a copy at its size made once, unless a clip cuts it: the
    // software renderer then stretches only the part inside, differently.
    const int x = int(dst.x), y = int(dst.y), w = int(dst.w), h = int(dst.h);
    // Compares in the whole pixels SDL will use. With a clip from 0 to 120, a picture at x = 90
    // and 50 wide ends at 140, so it isn't inside and keeps the original texture.
    const bool inside =
        !clipped_ || (x >= clip_.x && y >= clip_.y && x + w <= clip_.x + clip_.w && y + h <= clip_.y + clip_.h);
    if (software_ && (w != src.w || h != src.h) && w > 0 && h > 0 && inside)
        if (SDL_Texture* scaled = textures_.Scaled(texture, src, w, h)) {
            texture = scaled;
            src = {0, 0, w, h};
            // The target becomes whole pixels of exactly the scaled picture's size, so no second
            // stretching takes place.
            dst = {float(x), float(y), float(w), float(h)};
        }
    // Asked about the texture finally chosen, so after the swap above. At full alpha an opaque
    // picture gives the same pixels without blending.
    const bool opaque = mods.a == 255 && textures_.IsOpaque(texture);
    list_.Copy(texture, &src, dst, mods, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Clips must be set through here and not on list_ directly, or CopyPicture would judge by an old
// one. clip_ means something only while clipped_ is true.
void SceneRenderer::SetClip(const SDL_Rect* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
    list_.SetClip(clip);
}

// ---- World ----

void SceneRenderer::DrawWorld(Scene& scene) {
    // std::sort doesn't keep equal items in order, so the position in the scene's component list
    // is stored to break ties; without it, overlapping renderers of equal order could swap places.
    struct Item {
        Renderer* r;
        size_t index;
    };
    std::vector<Item> items;
    const auto& all = scene.components();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->isActiveAndEnabled() && (KindOf(*all[i]) & kind::Renderer))
            items.push_back({static_cast<Renderer*>(all[i]), i});
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.r->sortingLayer != b.r->sortingLayer) return a.r->sortingLayer < b.r->sortingLayer;
        if (a.r->sortingOrder != b.r->sortingOrder) return a.r->sortingOrder < b.r->sortingOrder;
        return a.index < b.index;
    });
    for (const Item& item : items) {
        // The kind bits decide the cast, so a new sort of renderer needs its own branch here; one
        // that matches none is passed over.
        const uint32_t k = KindOf(*item.r);
        if (k & kind::SpriteRenderer) DrawSprite(*static_cast<SpriteRenderer*>(item.r));
        else if (k & kind::MeshRenderer) DrawMesh(*static_cast<MeshRenderer*>(item.r));
        else if (k & kind::ParticleSystemRenderer) DrawParticles(*static_cast<ParticleSystemRenderer*>(item.r));
        else if (k & kind::TextMesh) DrawTextMesh(*static_cast<TextMesh*>(item.r));
    }
}

namespace {

// World units to SDL pixels for the camera.
Affine WorldToSdl(const Camera& cam, int w, int h) {
    // The camera's position lands in the middle of the frame. With 0.01 units per pixel, an 800 x
    // 600 frame and the camera at (2, 1), world point (3, 2) maps to x = 300 + 400 - 200 = 500 and
    // y = -200 + 300 + 100 = 200. The camera's rotation plays no part.
    const float k = cam.WorldPerPixel();
    const Vector3 c = cam.transform()->position();
    return Map(1 / k, -1 / k, w * 0.5f - c.x / k, h * 0.5f + c.y / k);
}

// White is neutral when multiplied, so a renderer without a material keeps its own colour.
Color MaterialTint(const Renderer& r) { return r.sharedMaterial ? r.sharedMaterial->Tint() : Color::white(); }

}  // namespace

void SceneRenderer::DrawSprite(SpriteRenderer& r) {
    if (!r.sprite || !r.sprite->texture) return;
    // The right-hand map is applied first: local to world, then world to pixels.
    const Affine m = WorldToSdl(*camera_, width_, height_) * r.transform()->LocalToWorld();
    DrawSpriteQuad(*r.sprite, m, r.color * MaterialTint(r), r.flipX, r.flipY, gray_);
    ++stats_.sprites;
}

// Draws a sprite whose local rectangle is mapped by m. SDL takes an upright box, an angle and a
// flip, so the mapped corners are reduced to those; world sprites and UI images both come through
// here.
void SceneRenderer::DrawSpriteQuad(const Sprite& sprite, const Affine& m, Color tint, bool flipX, bool flipY,
                                   float gray, bool bakeTint) {
    if (tint.a <= 0) return;
    const Vector2 size = sprite.worldSize();
    // The pivot is a fraction of the size and sits at the local origin: pivot (0.5, 0) on a 2 x 1
    // sprite puts the lower left corner at (-1, 0).
    const float x0 = -sprite.pivot.x * size.x, y0 = -sprite.pivot.y * size.y;
    const Vector3 p00 = m.Apply({x0, y0, 0}), p10 = m.Apply({x0 + size.x, y0, 0}), p01 = m.Apply({x0, y0 + size.y, 0});
    const Vector3 ex = p10 - p00, ey = p01 - p00;
    const float w = std::hypot(ex.x, ex.y), h = std::hypot(ey.x, ey.y);
    if (w < 0.01f || h < 0.01f) return;
    // SDL's software renderer reads out of bounds when asked to stretch a picture to an
    // enormous rectangle; nothing that large (or not finite) can be meant to be seen.
    const float limit = 16.0f * static_cast<float>(std::max(width_, height_));
    // Written as a negated "all within" test because comparisons with NaN are false, so NaN is
    // rejected as well. In an 800 x 600 frame the limit is 12800 pixels.
    if (!(w < limit && h < limit && std::abs(p00.x) < limit && std::abs(p00.y) < limit)) return;
    // Local y up becomes SDL y down; a positive cross product means the picture is mirrored.
    if (ex.x * ey.y - ex.y * ey.x > 0) flipY = !flipY;
    // Works together with the mirror test above. A sprite scaled by -1 in x has ex = (-w, 0) and
    // ey = (0, -h); the cross product is +w * h, flipY is toggled and the angle is a half turn,
    // which together mirror it left to right.
    const float angle = std::atan2(ex.y, ex.x) * kDegrees;
    const Vector3 centre = p00 + (ex + ey) * 0.5f;
    const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    const SDL_Rect src{int(sprite.rect.x), int(sprite.rect.y), int(sprite.rect.width), int(sprite.rect.height)};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // Rounding noise in the angle is dropped, so an upright sprite still gets CopyPicture's scaled
    // and opaque routes.
    const double turn = flip == 0 && std::abs(angle) < 0.01f ? 0.0 : double(angle);
    auto copy = [&](SDL_Texture* t, Color c) { CopyPicture(t, src, dst, Mods(c), turn, SDL_RendererFlip(flip)); };
    // The colour part of the tint comes from a tinted copy of the texture and only alpha is left
    // to the copy. A tint with all three channels at 1 needs no such copy.
    if (bakeTint && gray <= 0 && (tint.r < 1 || tint.g < 1 || tint.b < 1)) {
        copy(textures_.Tinted(sprite.texture, tint), Color::white().WithAlpha(tint.a));
        return;
    }
    copy(textures_.Get(sprite.texture), Grayed(tint, gray));
    // Lays a second picture of the same texture over the first at gray's share of the alpha. For
    // an opaque sprite and gray 0.25, the result is 75% of the first and 25% of the second.
    if (gray > 0) copy(textures_.Get(sprite.texture, true), Grayed(tint, 1).WithAlpha(tint.a * gray));
}

// Maps the vertices to pixels on every draw and hashes the result. A changed hash means the
// triangles are recorded directly; an unchanged one lets a cached picture stand in. As positions
// are hashed in pixels, a moving camera counts as a change too.
void SceneRenderer::DrawMesh(MeshRenderer& r) {
    const auto* filter = FirstOfKind<MeshFilter>(*r.gameObject, kind::MeshFilter);
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    const Color tint = MaterialTint(r);
    if (tint.a <= 0 || mesh.triangles.size() < 3) return;
    const float gray = gray_;
    const Affine m = WorldToSdl(*camera_, width_, height_) * r.transform()->LocalToWorld();
    std::vector<SDL_Vertex> v(mesh.vertices.size());
    size_t hash = mesh.triangles.size();
    for (size_t i = 0; i < v.size(); ++i) {
        // Vertices without a colour count as white. The material's alpha is forced to 1 here so
        // that it stays out of the hash; it comes in again at the end, on the copy or on the
        // vertices.
        const Color vc = Grayed((i < mesh.colors.size() ? mesh.colors[i] : Color::white()) * tint.WithAlpha(1), gray);
        v[i].position = Point(m.Apply(mesh.vertices[i]));
        v[i].color = {Byte(vc.r), Byte(vc.g), Byte(vc.b), Byte(vc.a)};
        v[i].tex_coord = {0, 0};
        HashFloat(hash, v[i].position.x);
        HashFloat(hash, v[i].position.y);
        HashMix(hash,
                size_t(v[i].color.r) << 24 | size_t(v[i].color.g) << 16 | size_t(v[i].color.b) << 8 | v[i].color.a);
    }
    std::vector<int> indices;
    indices.reserve(mesh.triangles.size());
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        // A triangle naming a vertex that doesn't exist is left out whole, so SDL is never given
        // an index outside v.
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= int(v.size())) continue;
        indices.insert(indices.end(), {a, b, c});
        HashMix(hash, size_t(a) * 73856093u ^ size_t(b) * 19349663u ^ size_t(c) * 83492791u);
    }
    ++stats_.meshes;
    CachedMesh& cached = meshes_[&r];
    cached.lastFrame = frame_;
    // The old picture can be destroyed while recording, because this renderer has recorded nothing
    // yet in this frame. Counting the release changes Flush's hash.
    if (cached.hash != hash) {
        if (cached.texture) {
            SDL_DestroyTexture(cached.texture);
            ++meshReleases_;
        }
        // Replaces the whole entry, lastFrame included, so that has to be given again or the mesh
        // would look idle.
        cached = {hash, 0, nullptr, {}, frame_};
    } else {
        ++cached.stableFrames;
    }
    // A mesh that held still for a frame is filled once into a picture, then only copied; the
    // material's alpha is applied to the copy, so fading it needs no refill.
    if (cached.stableFrames >= 1 && !cached.texture && SDL_RenderTargetSupported(renderer_)) {
        // Starts inside out, so a mesh outside the frame ends with an empty box. In a frame 800
        // wide, vertices from 900 to 1000 give x0 = 800 and x1 = 800 after clamping, and no
        // texture is made.
        float x0 = float(width_), y0 = float(height_), x1 = 0, y1 = 0;
        for (const SDL_Vertex& p : v) {
            x0 = std::min(x0, p.position.x);
            y0 = std::min(y0, p.position.y);
            x1 = std::max(x1, p.position.x);
            y1 = std::max(y1, p.position.y);
        }
        // Rounds outwards so that edge pixels aren't cut off: 10.3 to 20.2 becomes 10 to 21, a
        // picture 11 pixels wide.
        x0 = std::floor(std::max(0.0f, x0));
        y0 = std::floor(std::max(0.0f, y0));
        x1 = std::ceil(std::min(float(width_), x1));
        y1 = std::ceil(std::min(float(height_), y1));
        if (x1 > x0 && y1 > y0) {
            cached.box = {x0, y0, x1 - x0, y1 - y0};
            cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                               int(x1 - x0), int(y1 - y0));
        }
        if (cached.texture && SDL_SetRenderTarget(renderer_, cached.texture) == 0) {
            // Cleared to transparent, so whatever the triangles leave uncovered lets the scene
            // behind show through. This drawing goes to SDL at once, not through list_, and so is
            // finished before Flush copies the picture.
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderClear(renderer_);
            // The picture's origin is the corner of the box: with x0 = 10, a vertex at 25 moves to
            // 15. The shift is made on a copy, leaving v in frame pixels.
            std::vector<SDL_Vertex> local = v;
            for (SDL_Vertex& p : local) {
                p.position.x -= x0;
                p.position.y -= y0;
            }
            SDL_RenderGeometry(renderer_, nullptr, local.data(), int(local.size()), indices.data(),
                               int(indices.size()));
            // A picture that came out opaque (the background) is copied without blending.
            const bool solid = std::all_of(v.begin(), v.end(), [](const SDL_Vertex& p) { return p.color.a == 255; });
            // Solid vertices alone don't prove an opaque picture, since gaps between triangles
            // stay transparent. Only then is the costly reading back done, checking each pixel's
            // alpha, the fourth byte in RGBA32; the first one below 255 ends the loop.
            if (solid) {
                const int w = int(x1 - x0), h = int(y1 - y0);
                std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
                cached.opaque =
                    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) == 0;
                for (size_t i = 3; i < pixels.size() && cached.opaque; i += 4) cached.opaque = pixels[i] == 255;
            }
            // The target and blend mode must be put back, or the later drawing of the frame would
            // go into this texture.
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
        }
    }
    if (cached.texture) {
        const bool opaque = cached.opaque && Byte(tint.a) == 255;
        // The vertex colours are already in the picture, so the copy is modulated with white and
        // only the alpha is changed.
        list_.Copy(cached.texture, nullptr, cached.box, {255, 255, 255, Byte(tint.a)},
                   opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        ++stats_.cachedMeshes;
        return;
    }
    // Reached while the mesh is moving or has no picture. The alpha left out above is applied per
    // vertex: 128 at a material alpha of 0.5 becomes 64.
    for (SDL_Vertex& p : v) p.color.a = Byte(p.color.a / 255.0f * tint.a);
    list_.Geometry(v.data(), int(v.size()), indices.data(), int(indices.size()));
}

void SceneRenderer::DrawParticles(ParticleSystemRenderer& r) {
    const auto* system = FirstOfKind<ParticleSystem>(*r.gameObject, kind::ParticleSystem);
    if (!system || system->particleCount() == 0) return;
    // Only the camera's map is used, so particle positions are taken as world positions and the
    // object's own transform isn't applied.
    const Affine m = WorldToSdl(*camera_, width_, height_);
    const float k = 1 / camera_->WorldPerPixel();
    const Color tint = MaterialTint(r);
    const float gray = gray_;
    const Sprite* sprite = r.sharedMaterial ? r.sharedMaterial->mainTexture.get() : nullptr;
    SDL_Texture* tex = sprite ? textures_.Get(sprite->texture) : nullptr;
    const SDL_Rect src =
        sprite ? SDL_Rect{int(sprite->rect.x), int(sprite->rect.y), int(sprite->rect.width), int(sprite->rect.height)}
               : SDL_Rect{};
    for (const ParticleSystem::Particle& p : system->particles()) {
        const Color c = Grayed(system->ColorOf(p) * tint, gray);
        if (c.a <= 0) continue;
        const float s = system->SizeOf(p) * k;
        const Vector3 at = m.Apply(p.position);
        // Centred on the particle: size 0.5 at 100 pixels per unit gives a 50 pixel square
        // starting 25 pixels up and left.
        const SDL_FRect dst{at.x - s * 0.5f, at.y - s * 0.5f, s, s};
        // SDL turns clockwise for positive angles, so the minus makes a positive rotation turn
        // counter-clockwise. Without a texture the particle is an upright filled square.
        if (tex) CopyPicture(tex, src, dst, Mods(c), -p.rotation);
        else list_.Fill(dst, Mods(c));
        ++stats_.particles;
    }
}

void SceneRenderer::DrawTextMesh(TextMesh& r) {
    if (r.text.empty()) return;
    const Color c = Grayed(r.color * MaterialTint(r), gray_);
    if (c.a <= 0) return;
    // The text is rasterized at its final size instead of being stretched: characterSize 0.5 at
    // scale 2 and 0.01 units per pixel asks for 100 pixels.
    const int px =
        int(std::lround(r.characterSize * std::abs(r.transform()->lossyScale().y) / camera_->WorldPerPixel()));
    if (px < 2) return;
    text::TextStyle style;
    style.pixelSize = px;
    style.bold = r.bold;
    style.align = AlignOf(r.anchor);
    const GpuTextures::TextPicture* pic = textures_.Text(r.text, style, 0);
    if (!pic) return;
    const Vector3 at = WorldToSdl(*camera_, width_, height_).Apply(r.transform()->position());
    // The anchor's fractions say which point of the picture sits on the object. An 80 x 20 picture
    // anchored at its lower centre on (400, 300) starts at (360, 280).
    const SDL_FRect dst{at.x - pic->width * ColumnOf(r.anchor), at.y - pic->height * RowOf(r.anchor), float(pic->width),
                        float(pic->height)};
    list_.Copy(pic->texture, nullptr, dst, Mods(c));
    ++stats_.texts;
}

// ---- Canvases ----

namespace {

// Tells whether a graphic should look pressed. The nearest button up the hierarchy alone decides:
// if it isn't pressed, or its target is another graphic, the search ends without trying buttons
// further up. A button with no target graphic stands for the graphic on its own object.
const Button* PressedOwner(const Graphic& g) {
    for (const Transform* t = g.transform(); t; t = t->parent())
        if (const auto* b = FirstOfKind<Button>(*t->gameObject, kind::Button)) {
            const bool target = b->targetGraphic ? b->targetGraphic == &g : t == g.transform();
            return b->isPressed() && target ? b : nullptr;
        }
    return nullptr;
}

}  // namespace

void SceneRenderer::DrawCanvases(Scene& scene) {
    // Maps each text to the focused field editing it, so that DrawText can add the caret in the
    // text's place in the drawing order.
    std::unordered_map<const Text*, const InputField*> editing;
    for (Component* c : scene.components())
        if (c->isActiveAndEnabled() && (KindOf(*c) & kind::InputField))
            if (auto* f = static_cast<InputField*>(c); f->isFocused() && f->textComponent)
                editing[f->textComponent] = f;
    for (Graphic* g : UiEvents::DrawOrder(scene)) {
        const float alpha = g->color.a * UiEvents::GroupAlpha(*g);
        if (alpha <= 0 || !g->rectTransform()) continue;
        const std::optional<Rect> clip = RectMask::ClipOf(*g);
        // Clip has set the clip when it returns true, and has set nothing when it returns false,
        // so skipping here leaves none behind.
        if (clip && !Clip(*clip, RectMask::ScreenBox(*g))) continue;
        const uint32_t k = KindOf(*g);
        if (k & kind::Image) {
            DrawImage(*static_cast<Image*>(g), alpha, PressedOwner(*g) != nullptr);
        } else if (k & kind::Text) {
            auto* t = static_cast<Text*>(g);
            auto it = editing.find(t);
            DrawText(*t, alpha, it == editing.end() ? nullptr : it->second);
        }
        // Undone for each graphic, or the clip would also cut later graphics and the overlays.
        if (clip) SetClip(nullptr);
        ++stats_.uiGraphics;
    }
}

// Sets the renderer's clip to `clip` (screen pixels, origin bottom left); false when `box`, the
// graphic's screen box, lies wholly outside it and nothing of it would show.
bool SceneRenderer::Clip(const Rect& clip, const Rect& box) {
    // The overlap only decides whether to draw; the clip set below is the full mask. Boxes that
    // merely touch count as outside.
    const float x0 = std::max(clip.x, box.x), x1 = std::min(clip.x + clip.width, box.x + box.width);
    const float y0 = std::max(clip.y, box.y), y1 = std::min(clip.y + clip.height, box.y + box.height);
    if (x1 <= x0 || y1 <= y0) return false;
    // Edges are rounded outwards and y is turned over. In a frame 600 high, a clip with y = 10.5
    // and height 100 runs from 489 to 590.
    const int left = int(std::floor(clip.x)), right = int(std::ceil(clip.x + clip.width));
    const int top = int(std::floor(float(height_) - clip.y - clip.height)),
              bottom = int(std::ceil(float(height_) - clip.y));
    const SDL_Rect r{left, top, right - left, bottom - top};
    SetClip(&r);
    return true;
}

void SceneRenderer::DrawImage(Image& image, float alpha, bool pressed) {
    // alpha already contains the image's own alpha times its group's, so it replaces the colour's
    // alpha instead of multiplying it again.
    Color c = image.color.WithAlpha(alpha);
    if (pressed) c = Color(c.r * 0.82f, c.g * 0.82f, c.b * 0.82f, c.a);
    const RectTransform* rt = image.rectTransform();
    const Rect r = rt->rect();
    const Affine m = Map(1, -1, 0, float(height_)) * rt->LocalToWorld();
    if (!image.sprite || !image.sprite->texture) {
        // Corners go round the rectangle from the lower left; FillQuad relies on 0 and 2 being
        // opposite.
        const Vector2 corners[4] = {m.Apply({r.x, r.y, 0}).xy(), m.Apply({r.x + r.width, r.y, 0}).xy(),
                                    m.Apply({r.x + r.width, r.y + r.height, 0}).xy(),
                                    m.Apply({r.x, r.y + r.height, 0}).xy()};
        FillQuad(corners, c);
        return;
    }
    // Fit the sprite's local rectangle onto the rect (keeping its shape when asked).
    const Vector2 size = image.sprite->worldSize();
    float sx = r.width / size.x, sy = r.height / size.y;
    // The smaller scale fits both ways: a 1 x 1 sprite in a 200 x 100 rect gets 100 on both axes
    // and is centred by the map below.
    if (image.preserveAspect) sx = sy = std::min(sx, sy);
    const Vector2 p = image.sprite->pivot;
    const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
    // The sprite's centre lies at (0.5 - pivot) * size from its local origin; subtracting that,
    // scaled, brings it onto the rect's centre for any pivot.
    const Affine fit = Map(sx, sy, cx - (0.5f - p.x) * size.x * sx, cy - (0.5f - p.y) * size.y * sy);
    DrawSpriteQuad(*image.sprite, m * fit, c, false, false, 0, true);
}

void SceneRenderer::DrawText(Text& t, float alpha, const InputField* field) {
    const RectTransform* rt = t.rectTransform();
    const Rect r = rt->rect();
    const Affine m = Map(1, -1, 0, float(height_)) * rt->LocalToWorld();
    const Vector3 axis = m.ApplyLinear({1, 0, 0}), up = m.ApplyLinear({0, 1, 0});
    const float scale = std::hypot(axis.x, axis.y);
    // A text scaled more on one axis than the other is set at its width's scale and squeezed
    // (or stretched) to its height's.
    const float squash = scale > 0 ? std::hypot(up.x, up.y) / scale : 1;
    // The height is passed in unsqueezed pixels, at the width's scale. With a scale of 2 across
    // and 1 up, a 100 x 40 rect is fitted as 200 x 80 and the box below is 200 x 40.
    const int px = t.FittedSize(int(std::lround(float(t.fontSize) * scale)), r.width * scale, r.height * scale);
    if (px < 1) return;
    text::TextStyle style;
    style.pixelSize = px;
    style.bold = t.bold;
    style.align = AlignOf(t.alignment);
    style.lineSpacing = t.lineSpacing;
    const Vector3 topLeft = m.Apply({r.x, r.y + r.height, 0});
    const SDL_FRect box{topLeft.x, topLeft.y, r.width * scale, r.height * scale * squash};
    // The colour goes into the picture here, which is why the copy below uses white and only
    // alpha. A width of 0 means no wrapping.
    const GpuTextures::TextPicture* pic =
        t.text.empty() ? nullptr : textures_.Text(t.text, style, t.wrap ? box.w : 0, t.color);
    const float picW = pic ? float(pic->width) : 0;
    // An empty text still takes the height of a line, so that the caret of an empty field has a
    // place and a size.
    const float picH = (pic ? float(pic->height) : text::TextRasterizer::Default().Measure(" ", style).height) * squash;
    // The alignment shares out the free space, which may be negative: a 140 pixel picture aligned
    // right in a 100 pixel box starts 40 pixels left of it.
    const SDL_FRect dst{box.x + (box.w - picW) * ColumnOf(t.alignment), box.y + (box.h - picH) * RowOf(t.alignment),
                        picW, picH};
    if (pic) {
        list_.Copy(pic->texture, nullptr, dst, Mods(Color::white().WithAlpha(alpha)));
        ++stats_.texts;
    }
    if (field) DrawCaret(t.text, *field, style, dst, t.color.WithAlpha(alpha));
}

// The caret and selection of the field being edited, on its one line.
void SceneRenderer::DrawCaret(const std::string& shown, const InputField& field, const text::TextStyle& style,
                              SDL_FRect line, Color color) {
    text::TextRasterizer& r = text::TextRasterizer::Default();
    // Positions count code points, not bytes, so the text is decoded before it is cut; cutting the
    // UTF-8 itself could split a character.
    const std::u32string chars = text::DecodeUtf8(shown);
    const int composed = int(text::DecodeUtf8(field.composition()).size());
    // Measures the text before a position in the style it was drawn with. Positions beyond either
    // end are clamped to it.
    auto offset = [&](int at) {
        const size_t n = size_t(std::clamp(at, 0, int(chars.size())));
        return r.PreferredWidth(text::EncodeUtf8(chars.substr(0, n)), style);
    };
    const float lineHeight = std::max(line.h, float(style.pixelSize));
    // The anchor may lie on either side of the caret, depending on the direction of selecting.
    const int lo = std::min(field.caretPosition(), field.selectionAnchor()),
              hi = std::max(field.caretPosition(), field.selectionAnchor());
    if (hi > lo) {
        const SDL_FRect sel{line.x + offset(lo), line.y, offset(hi) - offset(lo), lineHeight};
        list_.Fill(sel, {90, 150, 255, 90});
    }
    if (!field.caretShown()) return;
    // The caret stands after the text being composed: position 3 with 2 composed characters is
    // measured at 5.
    const float x = line.x + offset(field.caretPosition() + composed);
    // At least 2 pixels wide; a 50 pixel text gets 3. A tenth of the line stays free above and
    // below.
    const SDL_FRect caret{x, line.y + lineHeight * 0.1f, std::max(2.0f, style.pixelSize * 0.06f), lineHeight * 0.8f};
    list_.Fill(caret, Mods(color));
}

void SceneRenderer::FillQuad(const Vector2 corners[4], Color c) {
    if (c.a <= 0) return;
    const SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, col, {0, 0}};
    // Two neighbouring edges are enough for a parallelogram. An upright quad is recorded as a
    // Fill, the only kind Flush accepts as a veil, while a turned one becomes two triangles.
    const bool axisAligned =
        std::abs(corners[0].y - corners[1].y) < 0.01f && std::abs(corners[1].x - corners[2].x) < 0.01f;
    if (axisAligned) {
        // Turning y over leaves corner 0 below corner 2, so the top left is found with min and the
        // size with abs.
        const float x0 = std::min(corners[0].x, corners[2].x), y0 = std::min(corners[0].y, corners[2].y);
        const SDL_FRect rect{x0, y0, std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
        list_.Fill(rect, col);
        return;
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    list_.Geometry(v, 4, indices, 6);
}

// ---- Overlays ----

void SceneRenderer::Label(const std::string& words, int pixelSize, float cx, float cy, Color color) {
    text::TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = true;
    style.align = text::HorizontalAlign::Center;
    const GpuTextures::TextPicture* pic = textures_.Text(words, style, 0);
    if (!pic) return;
    const SDL_FRect dst{cx - pic->width * 0.5f, cy - pic->height * 0.5f, float(pic->width), float(pic->height)};
    list_.Copy(pic->texture, nullptr, dst, Mods(color));
}

// Recorded last and so on top of all else; among the overlays themselves, the interstitial covers
// the banner and the notice covers both.
void SceneRenderer::DrawOverlays() {
    const float w = float(width_), h = float(height_);
    if (const ads::BannerView* banner = ads::AdNetwork::VisibleBanner()) {
        const float bh = banner->GetHeightInPixels();
        const float y = banner->position == ads::AdPosition::Top ? 0 : h - bh;
        const Vector2 box[4] = {{0, y}, {w, y}, {w, y + bh}, {0, y + bh}};
        FillQuad(box, Color::Hex(0xD9DCE3));
        Label("Ad", int(bh * 0.4f), w * 0.5f, y + bh * 0.5f, Color::Hex(0x5A6072));
    }
    if (!ads::AdNetwork::VisibleInterstitial().empty()) {
        const Vector2 box[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        // Fills the whole frame with no clip set, so Flush takes it as the veil and can keep
        // everything beneath it as one picture.
        FillQuad(box, Color::Hex(0x2B2F3A));
        Label("Advertisement", int(h * 0.035f), w * 0.5f, h * 0.45f, Color::Hex(0xE6E8EE));
        Label("tap to close", int(h * 0.022f), w * 0.5f, h * 0.52f, Color::Hex(0xA0A6B4));
    }
    const std::string notice = SystemUi::CurrentNotice();
    if (!notice.empty()) {
        // Full strength until 0.3 s are left, then a linear fade: at 0.15 s it is 0.5, and the
        // box's alpha is 0.425.
        const float fade = Mathf::Clamp01(SystemUi::NoticeSecondsLeft() / 0.3f);
        const float nh = h * 0.05f, nw = w * 0.7f, y = h * 0.82f;
        const Vector2 box[4] = {{(w - nw) / 2, y}, {(w + nw) / 2, y}, {(w + nw) / 2, y + nh}, {(w - nw) / 2, y + nh}};
        FillQuad(box, Color(0.05f, 0.06f, 0.1f, 0.85f * fade));
        Label(notice, int(nh * 0.45f), w * 0.5f, y + nh * 0.5f, Color::white().WithAlpha(fade));
    }
}

}  // namespace engine
