/*
 * Brings folders, scenes and templates into the game. What is asked for before the game is up goes
 * into `NextStart`, which has to be filled before `Start` is called; a running game gets it
 * directly.
 */
#include "engine/Content/Content.h"
#include "engine/Content/SceneLoader.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

const StepWord ContentWord("content FOLDER", [](Arguments& arguments) -> Step {
    return [folder = arguments.ExistingPath()](Playthrough& game) {
        // Recorded even while the game runs, so that its next start has the folder too.
        game.NextStart().contentFolders.push_back(folder);
        if (game.IsStarted()) Content::Mount(folder);
    };
});

const StepWord SceneWord("scene NAME", [](Arguments& arguments) -> Step {
    return [name = arguments.Word()](Playthrough& game) {
        if (game.IsStarted()) {
            SceneLoader::LoadNow(name);
            game.StepFrame();
            return;
        }
        // In place of the boot scene, which would bring up the game on top of it.
        game.NextStart().bootScene = name;
        // Comes after the boot scene is set, since a start would otherwise go ahead without it.
        game.Start();
    };
});

const StepWord SpawnWord("spawn TEMPLATE", [](Arguments& arguments) -> Step {
    return [path = arguments.Word()](Playthrough& game) {
        game.Start();
        Instantiate(Content::LoadTemplate(path));
        game.StepFrame();
    };
});

}

}
