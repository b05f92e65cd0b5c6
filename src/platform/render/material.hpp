// Materials: named colour and float properties that the renderer reads ("_Color" tints, "_alpha"
// fades, "_Color0" … hold a background's colours), an optional sprite for particles, and the
// global shader state: keywords such as "GRAYSCALE_ON" and global floats such as
// "_GrayScaleFactor".
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/core/math.hpp"
#include "sprite.hpp"

namespace engine {

class Material {
public:
    std::string name;
    /// The picture a particle renderer draws its particles with (null: a plain square).
    std::shared_ptr<Sprite> mainTexture;

    bool HasProperty(const std::string& property) const { return colors_.count(property) || floats_.count(property); }
    /// The colour property, or white when it is not set.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, Color value);
    /// The float property, or `fallback` when it is not set.
    float GetFloat(const std::string& property, float fallback = 0) const;
    void SetFloat(const std::string& property, float value);

    /// The tint the renderer applies: "_Color" (white if unset) with its alpha times "_alpha" (1 if unset).
    Color Tint() const;

    static std::shared_ptr<Material> Create(std::string name) {
        auto m = std::make_shared<Material>();
        m->name = std::move(name);
        return m;
    }

    /// Global shader keywords and floats.
    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword) { return keywords_.count(keyword) > 0; }
    static void SetGlobalFloat(const std::string& property, float value);
    static float GetGlobalFloat(const std::string& property, float fallback = 0);
    /// How far the world is drawn towards gray: "_GrayScaleFactor" (0–1) while "GRAYSCALE_ON" is on, else 0.
    static float GrayAmount();
    /// Clears every keyword and global (tests, a new run).
    static void ResetGlobals();

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    static inline std::set<std::string> keywords_;
    static inline std::map<std::string, float> globalFloats_;
};

}  // namespace engine
