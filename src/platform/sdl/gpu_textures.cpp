// Uploads as static RGBA textures with alpha blending and linear filtering (pieces in the tray
// are drawn smaller than their art).
#include "gpu_textures.hpp"

#include <cmath>

namespace engine {
namespace {

// Texts not drawn for this many frames are released.
constexpr long kTextFrames = 300;

Bitmap Grayed(const Bitmap& src) {
    Bitmap out = src;
    for (size_t i = 0; i + 3 < out.pixels.size(); i += 4) {
        const float l = 0.2126f * out.pixels[i] + 0.7152f * out.pixels[i + 1] + 0.0722f * out.pixels[i + 2];
        out.pixels[i] = out.pixels[i + 1] = out.pixels[i + 2] = uint8_t(std::lround(l));
    }
    return out;
}

}  // namespace

GpuTextures::~GpuTextures() {
    for (auto& [id, u] : uploads_) {
        if (u.color) SDL_DestroyTexture(u.color);
        if (u.gray) SDL_DestroyTexture(u.gray);
    }
    for (auto& [key, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

SDL_Texture* GpuTextures::Upload(const Bitmap& pixels) {
    if (pixels.empty()) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels.pixels.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* GpuTextures::Get(const std::shared_ptr<Texture>& texture, bool gray) {
    if (!texture) return nullptr;
    Upload_& u = uploads_[texture->id()];
    if (u.owner.expired()) u.owner = texture;
    if (u.version != texture->version() || (!u.color && !gray) || (!u.gray && gray)) {
        if (u.version != texture->version()) {
            if (u.color) SDL_DestroyTexture(u.color);
            if (u.gray) SDL_DestroyTexture(u.gray);
            u.color = u.gray = nullptr;
            u.version = texture->version();
        }
        if (!gray && !u.color) u.color = Upload(texture->image());
        if (gray && !u.gray) u.gray = Upload(Grayed(texture->image()));
    }
    return gray ? u.gray : u.color;
}

const GpuTextures::TextPicture* GpuTextures::Text(const std::string& text, const text::TextStyle& style, float wrapWidth) {
    std::string key = std::to_string(style.pixelSize) + (style.bold ? "b" : "r") + std::to_string(int(style.align)) + "/" +
                      std::to_string(style.lineSpacing) + "/" + std::to_string(int(wrapWidth)) + "|";
    key += text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        text::TextRasterizer& r = text::TextRasterizer::Default();
        TextPicture p;
        p.metrics = r.Measure(text, style, wrapWidth);
        const Bitmap pixels = r.Render(text, style, wrapWidth);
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
            if (it->second.color) SDL_DestroyTexture(it->second.color);
            if (it->second.gray) SDL_DestroyTexture(it->second.gray);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
