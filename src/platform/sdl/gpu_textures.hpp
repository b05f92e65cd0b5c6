// Inside the platform only: the renderer's copies of textures and texts. Uploads are keyed by
// texture id and version and dropped when their texture is gone; text pictures are keyed by
// font, size, wrap width, colour and text, and dropped when unused for a few seconds, as are
// tinted copies of textures.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/text/text_rasterizer.hpp"
#include "platform/render/texture.hpp"

namespace engine {

class GpuTextures {
public:
    explicit GpuTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    /// The upload of `texture` (its gray twin when `gray`), made or refreshed as needed.
    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, bool gray = false);
    /// The upload of `texture` with its red, green and blue multiplied by `tint`'s. The software
    /// renderer tints each pixel as it copies, several times slower than a plain copy; a picture
    /// drawn in one tint frame after frame (a UI image) is copied from this instead.
    SDL_Texture* Tinted(const std::shared_ptr<Texture>& texture, Color tint);

    struct TextPicture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        text::TextMetrics metrics;
        long lastUsed = 0;
    };
    /// Text of `style` in the red, green and blue of `color` (white unless given), wrapped at
    /// `wrapWidth` pixels (0: no wrap).
    const TextPicture* Text(const std::string& text, const text::TextStyle& style, float wrapWidth,
                            Color color = Color::white());

    /// Frees uploads of textures that no longer exist and texts unused for a while.
    void EndFrame();
    size_t textCount() const { return texts_.size(); }

private:
    SDL_Texture* Upload(const Bitmap& pixels);

    struct TintedCopy {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    struct Upload_ {
        std::weak_ptr<Texture> owner;
        uint64_t version = 0;
        SDL_Texture* color = nullptr;
        SDL_Texture* gray = nullptr;
        /// By the tint's red, green and blue bytes.
        std::unordered_map<uint32_t, TintedCopy> tinted;
    };
    static void Release(Upload_& u);
    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Upload_> uploads_;
    std::unordered_map<std::string, TextPicture> texts_;
    long frame_ = 0;
};

}  // namespace engine
