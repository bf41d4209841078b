/*
 * Saves a picture of the game to the named file, starting the game first and requiring a window.
 */
#include "engine/Render/Renderer.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

const StepWord ShotWord("shot FILE.png", [](Arguments& arguments) -> Step {
    return [file = arguments.Word()](Playthrough& game) {
        game.Start().RequireWindow();
        Renderer::SavePicture(file);
    };
});

}

}
