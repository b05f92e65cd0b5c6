// Inside the platform only: the renderer's copies of textures and texts. Uploads are keyed by
// texture id and version and dropped when their texture is gone; text pictures are keyed by
// font, size, wrap width, colour and text, and dropped when unused for a few seconds, as are
// tinted copies of textures and copies made at the size a picture is drawn at.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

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

    /// The `src` part of `source` (one of the textures above) stretched to `width` × `height`,
    /// as SDL's software renderer stretches it for a scaled copy. Copying this unscaled draws the
    /// same pixels, without the temporary surfaces the software renderer makes for each scaled
    /// copy. Dropped when not drawn for a few frames, or with its source.
    SDL_Texture* Scaled(SDL_Texture* source, const SDL_Rect& src, int width, int height);
    /// Whether every pixel of `texture` (one of the textures above) is opaque.
    bool IsOpaque(const SDL_Texture* texture) const { return opaque_.count(texture) > 0; }

    /// Frees uploads of textures that no longer exist and texts unused for a while.
    void EndFrame();
    size_t textCount() const { return texts_.size(); }
    size_t scaledCount() const { return scaled_.size(); }
    /// Counts the textures freed so far: a new texture may take a freed one's address.
    uint64_t releases() const { return releases_; }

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
    struct ScaledKey {
        const SDL_Texture* source;
        int x, y, w, h, width, height;
        bool operator==(const ScaledKey&) const = default;
    };
    struct ScaledKeyHash {
        size_t operator()(const ScaledKey& k) const;
    };
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        long lastUsed = 0;
    };
    void Release(Upload_& u);
    void Destroy(SDL_Texture* texture);
    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Upload_> uploads_;
    std::unordered_map<std::string, TextPicture> texts_;
    std::unordered_map<ScaledKey, ScaledCopy, ScaledKeyHash> scaled_;
    std::unordered_set<const SDL_Texture*> opaque_;
    long frame_ = 0;
    uint64_t releases_ = 0;
};

}  // namespace engine
