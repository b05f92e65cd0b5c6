// Property lookups with the defaults the renderer assumes for a property a material lacks.
#include "material.hpp"

#include "platform/core/scene.hpp"

namespace engine {
namespace {

// Materials and the global state are shared, not owned by an object: a change marks the scene the
// game runs in, for the window to draw it.
void MarkChanged() {
    if (Scene* scene = Scene::Current()) scene->MarkChanged();
}

}  // namespace

void Material::SetColor(const std::string& property, Color value) {
    colors_[property] = value;
    MarkChanged();
}

void Material::SetFloat(const std::string& property, float value) {
    floats_[property] = value;
    MarkChanged();
}

void Material::EnableKeyword(const std::string& keyword) {
    keywords_.insert(keyword);
    MarkChanged();
}

void Material::DisableKeyword(const std::string& keyword) {
    keywords_.erase(keyword);
    MarkChanged();
}

void Material::SetGlobalFloat(const std::string& property, float value) {
    globalFloats_[property] = value;
    MarkChanged();
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

Color Material::Tint() const {
    Color c = GetColor("_Color");
    c.a *= GetFloat("_alpha", 1);
    return c;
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
