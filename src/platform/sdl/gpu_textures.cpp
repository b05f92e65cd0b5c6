// Uploads as static RGBA textures with alpha blending and linear filtering (pieces in the tray
// are drawn smaller than their art).
#include "gpu_textures.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Texts and tinted copies not drawn for this many frames are released.
constexpr long kTextFrames = 300;
// Copies at a drawn size are made anew each frame while a picture grows or shrinks (a panel
// popping in), and those are never asked for again: a copy not drawn for this many frames is
// released, so that an animation does not pile them up. One held still is drawn every frame.
constexpr long kScaledFrames = 3;

// The tint's red, green and blue as bytes, packed; alpha is left to the copy.
uint32_t RgbKey(Color c) {
    auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

Bitmap Tinted(Bitmap out, uint32_t rgb) {
    const uint32_t k[3] = {rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255};
    for (size_t i = 0; i + 3 < out.pixels.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) out.pixels[i + c] = uint8_t((out.pixels[i + c] * k[c] + 127) / 255);
    return out;
}

Bitmap Grayed(const Bitmap& src) {
    Bitmap out = src;
    for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
        const float l = 0.2126f * out.pixels[i] + 0.7152f * out.pixels[i + 1] + 0.0722f * out.pixels[i + 2];
        out.pixels[i] = out.pixels[i + 1] = out.pixels[i + 2] = uint8_t(std::lround(l));
    }
    return out;
}

}  // namespace

size_t GpuTextures::ScaledKeyHash::operator()(const ScaledKey& k) const {
    size_t h = std::hash<const void*>{}(k.source);
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ size_t(unsigned(v));
    return h;
}

// Freeing a texture frees the copies made of it at other sizes too, before its address can be
// taken by another.
void GpuTextures::Destroy(SDL_Texture* texture) {
    if (!texture) return;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->first.source == texture) {
            SDL_DestroyTexture(it->second.texture);
            ++releases_;
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    opaque_.erase(texture);
    SDL_DestroyTexture(texture);
    ++releases_;
}

void GpuTextures::Release(Upload_& u) {
    Destroy(u.color);
    Destroy(u.gray);
    for (auto& [rgb, copy] : u.tinted) Destroy(copy.texture);
    u.color = u.gray = nullptr;
    u.tinted.clear();
}

GpuTextures::~GpuTextures() {
    for (auto& [id, u] : uploads_) Release(u);
    for (auto& [key, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [key, copy] : scaled_) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* GpuTextures::Upload(const Bitmap& pixels) {
    if (pixels.empty()) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.pixels.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    bool opaque = true;
    for (size_t i = 3; i < pixels.pixels.size() && opaque; i += 4) opaque = pixels.pixels[i] == 255;
    if (opaque) opaque_.insert(t);
    return t;
}

SDL_Texture* GpuTextures::Scaled(SDL_Texture* source, const SDL_Rect& src, int width, int height) {
    if (!source || width <= 0 || height <= 0) return nullptr;
    ScaledCopy& copy = scaled_[{source, src.x, src.y, src.w, src.h, width, height}];
    copy.lastUsed = frame_;
    if (copy.texture) return copy.texture;
    copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy.texture) return nullptr;
    // The plain stretch the software renderer makes before it blends and tints a scaled copy.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy.texture);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer_, source, &src, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    if (opaque_.count(source)) opaque_.insert(copy.texture);
    return copy.texture;
}

SDL_Texture* GpuTextures::Get(const std::shared_ptr<Texture>& texture, bool gray) {
    if (!texture) return nullptr;
    Upload_& u = uploads_[texture->id()];
    if (u.owner.expired()) u.owner = texture;
    if (u.version != texture->version() || (!u.color && !gray) || (!u.gray && gray)) {
        if (u.version != texture->version()) {
            Release(u);
            u.version = texture->version();
        }
        if (!gray && !u.color) u.color = Upload(texture->image());
        if (gray && !u.gray) u.gray = Upload(Grayed(texture->image()));
        texture->Uploaded();
    }
    return gray ? u.gray : u.color;
}

SDL_Texture* GpuTextures::Tinted(const std::shared_ptr<Texture>& texture, Color tint) {
    if (!Get(texture)) return nullptr;
    Upload_& u = uploads_[texture->id()];
    const uint32_t rgb = RgbKey(tint);
    TintedCopy& copy = u.tinted[rgb];
    // A picture drawn in a tint keeps its pixels: a tint that changes makes a copy each time.
    if (!copy.texture) copy.texture = Upload(engine::Tinted(texture->image(), rgb));
    copy.lastUsed = frame_;
    return copy.texture;
}

const GpuTextures::TextPicture* GpuTextures::Text(const std::string& text, const text::TextStyle& style,
                                                  float wrapWidth, Color color) {
    const uint32_t rgb = RgbKey(color);
    std::string key = std::to_string(style.pixelSize) + (style.bold ? "b" : "r") + std::to_string(int(style.align)) +
                      "/" + std::to_string(style.lineSpacing) + "/" + std::to_string(int(wrapWidth)) + "/" +
                      std::to_string(rgb) + "|";
    key += text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        text::TextRasterizer& r = text::TextRasterizer::Default();
        TextPicture p;
        p.metrics = r.Measure(text, style, wrapWidth);
        const Bitmap pixels = engine::Tinted(r.Render(text, style, wrapWidth), rgb);
        p.texture = Upload(pixels);
        p.width = pixels.width;
        p.height = pixels.height;
        it = texts_.emplace(std::move(key), p).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void GpuTextures::EndFrame() {
    ++frame_;
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (it->second.owner.expired()) {
            Release(it->second);
            it = uploads_.erase(it);
            continue;
        }
        auto& tinted = it->second.tinted;
        for (auto t = tinted.begin(); t != tinted.end();) {
            if (frame_ - t->second.lastUsed > kTextFrames) {
                Destroy(t->second.texture);
                t = tinted.erase(t);
            } else {
                ++t;
            }
        }
        ++it;
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextFrames) {
            SDL_DestroyTexture(it->second.texture);
            ++releases_;
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (frame_ - it->second.lastUsed > kScaledFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            opaque_.erase(it->second.texture);
            ++releases_;
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
