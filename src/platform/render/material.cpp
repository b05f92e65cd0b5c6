// Property lookups with the defaults the renderer assumes for a property a material lacks.
#include "material.hpp"

namespace engine {

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

Color Material::Tint() const {
    if (!tintKnown_) {
        tint_ = GetColor("_Color");
        tint_.a *= GetFloat("_alpha", 1);
        tintKnown_ = true;
    }
    return tint_;
}

float Material::GetGlobalFloat(const std::string& property, float fallback) {
    auto it = globalFloats_.find(property);
    return it == globalFloats_.end() ? fallback : it->second;
}

float Material::GrayAmount() {
    return IsKeywordEnabled("GRAYSCALE_ON") ? Mathf::Clamp01(GetGlobalFloat("_GrayScaleFactor", 1)) : 0;
}

void Material::ResetGlobals() {
    keywords_.clear();
    globalFloats_.clear();
}

}  // namespace engine
