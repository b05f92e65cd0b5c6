// The frame's drawing: for now the camera's background colour.
#include "platform/render/camera.hpp"
#include "platform/sdl/sdl_context.hpp"

namespace engine {

void DrawScene(Scene&, SdlContext& context) {
    Color bg = Camera::main() ? Camera::main()->backgroundColor : Color::Hex(0x101522);
    SDL_SetRenderDrawColor(context.renderer, Uint8(bg.r * 255), Uint8(bg.g * 255), Uint8(bg.b * 255), 255);
    SDL_RenderClear(context.renderer);
}

bool SaveFramePng(SdlContext&, const char*, const char** error) {
    *error = "screenshots are not available in this build";
    return false;
}

}  // namespace engine
