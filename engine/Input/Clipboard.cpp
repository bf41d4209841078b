/*
 * Copies and pastes text through SDL, or through a string in memory when there is no video driver
 * or the driver is the offscreen one.
 */
#include "engine/Input/Clipboard.h"

#include "engine/Core/Log.h"

#include <SDL.h>

namespace Engine {

namespace {

Global<std::string> privateClipboard;

bool HasSystemClipboard() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

}

std::string Clipboard::Get() {
    if (!HasSystemClipboard()) return *privateClipboard;
    // SDL hands over a buffer that the caller must free, so this pointer owns it until the text is
    // copied out.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::Set(const std::string& text) {
    if (!HasSystemClipboard())
        *privateClipboard = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
}

}
