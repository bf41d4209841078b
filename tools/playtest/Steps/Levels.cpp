#include "tools/playtest/Levels.h"
#include "engine/Content/Loading/Yaml.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Scene/Transform.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "game/Game/LevelManagement/ChallengeLevelController.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"
#include "game/Systems/SaveGameSystem/Persistent.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/Systems/Subscriptions/SubscriptionRemoteConfigParameter.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/Script.h"
#include "tools/playtest/Targets.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;
using Ostrand::ChallengeLevels::ChallengeLevelConfigData;
using Ostrand::ChallengeLevels::ChallengeLevelEvents;
using Ostrand::ChallengeLevels::ChallengeLevelsDB;
using Ostrand::Core::SaveFileData;
using Ostrand::Core::SaveGameSystem;
using Ostrand::Game::ChallengeLevelController;
using Ostrand::Game::GameController;
using Ostrand::Game::Player;

namespace {

/// Where a thumb rests on the game field: below the HUD, above the nav bar, and clear of the level's panels.
constexpr Vec2 ThumbPoint{0.5f, 0.62f};
/// Just inside the joystick's radius, so that the cat goes at full speed and the anchor stays put.
constexpr float FullDeflectionPixels = 48;
constexpr float ArrivalDistance = 0.35f;
/// A walk fails when the cat gains no ground on its next point for this long.
constexpr float StuckSeconds = 2.5f;
constexpr float LevelStartSeconds = 20;
constexpr float NextSeconds = 60;
constexpr float AnchorSeconds = 0.05f;

/// The buttons that `next` takes, plainest first: those that move on without spending or watching anything, and last
/// the kitten's first meal, which its lesson leaves as the one way on.
constexpr std::array<std::string_view, 11> PlainWayOut{"Continue", "NoThanks",  "DontEquip",     "Refuse",
                                                       "LetGo",    "TryAgain",  "TryAgainSmall", "TryAgainCoins",
                                                       "Adopt",    "JustAdopt", "Feed"};

Vec2 JoystickPixels(Vec2 direction) {
    const float length = glm::length(direction);
    if (length > 1) direction /= length;
    return Finger::ToPixels(ThumbPoint) + direction * FullDeflectionPixels;
}

/// Puts the thumb down and lets the joystick take it as its anchor, which it does in a physics step.
void PutThumbDown(Playthrough& game) {
    Finger::Press(game, Finger::ToPixels(ThumbPoint));
    game.Wait(AnchorSeconds);
}

/// Waits until the cat takes the joystick.
Player& ReadyCat(Playthrough& game) {
    game.Start();
    if (!game.WaitUntil(LevelStartSeconds, [] { return IsLevelRunning(); }))
        throw StepFailure("no level took input within {} s; {}", LevelStartSeconds, DescribeScreen());
    return *Player::Instance();
}

Vec2 FloorPoint(const Player& cat) {
    const Vec3 at = cat.GetTransform().Position();
    return {at.x, at.z};
}

/// Steers towards `target` until the cat is there or the level ends. The finger is down throughout.
void WalkTo(Playthrough& game, Vec2 target) {
    float nearest = std::numeric_limits<float>::max();
    float sinceCloser = 0;
    while (IsLevelRunning()) {
        const Vec2 offset = target - FloorPoint(*Player::Instance());
        const float distance = glm::length(offset);
        if (distance <= ArrivalDistance) return;
        if (distance < nearest - 0.05f) {
            nearest = distance;
            sinceCloser = 0;
        } else if ((sinceCloser += 1.0f / 60) > StuckSeconds) {
            const Vec2 at = FloorPoint(*Player::Instance());
            throw StepFailure("the cat is stuck at {:.2f} {:.2f}, {:.2f} from {:.2f} {:.2f}", at.x, at.y, distance,
                              target.x, target.y);
        }
        Finger::Move(game, JoystickPixels(offset / distance));
    }
}

const StepWord SteerWord("steer DX DZ SECONDS", [](Arguments& arguments) -> Step {
    const Vec2 direction = arguments.Pair();
    return [direction, seconds = arguments.Seconds()](Playthrough& game) {
        ReadyCat(game);
        PutThumbDown(game);
        Finger::Move(game, JoystickPixels(direction));
        game.Wait(seconds);
        Finger::Release(game);
    };
});

const StepWord WalkWord("walk X Z [X Z …]", [](Arguments& arguments) -> Step {
    std::vector<Vec2> points{arguments.Pair()};
    while (arguments.HasNumbers(2)) points.push_back(arguments.Pair());
    return [points](Playthrough& game) {
        ReadyCat(game);
        PutThumbDown(game);
        try {
            for (const Vec2& point : points) WalkTo(game, point);
        } catch (...) {
            Finger::Release(game);
            throw;
        }
        Finger::Release(game);
    };
});

std::filesystem::path ProjectFolder() {
    return std::filesystem::weakly_canonical(Files::ProgramFolder() / "content").parent_path();
}

/// The place of a scene among the main levels, as the game's list of levels has them.
int MainLevelIndexOf(const std::string& scene) {
    const std::filesystem::path file = ProjectFolder() / "content" / "Definitions" / "Levels.yaml";
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw DataError(fmt::format("{} cannot be read", file.string()));
    const Json levels = ParseYaml(*text, file.string());
    const Json* assets = levels.Find("assets");
    if (!assets || !assets->IsMap()) throw DataError("the list of levels has no assets");
    for (const Json::Member& member : assets->Members()) {
        const Json* list = member.value.Find("levelDefinitions");
        const Json* type = member.value.Find("type");
        if (!list || !type || type->AsString() != "MainLevelCollection") continue;
        int index = 0;
        for (const Json& path : list->Items()) {
            const std::string name = path.AsString().substr(path.AsString().rfind('/') + 1);
            const Json* definition = assets->Find(name);
            const Json* sceneReference = definition ? definition->Find("sceneReference") : nullptr;
            if (sceneReference && sceneReference->AsString() == "Levels/" + scene) return index;
            ++index;
        }
    }
    throw DataError(fmt::format("{} is not a main level", scene));
}

/// The zone and level of a challenge's scene, "ChallengeLevel_<zone>_<level>" counted from 1, as the game's list of
/// challenges has it.
std::optional<std::pair<int, int>> ChallengeOf(const std::string& scene) {
    int zone = 0;
    int level = 0;
    char rest = 0;
    const std::string format = std::string(ChallengeLevelController::Str_ChallengeLevel) + "%d_%d%c";
    if (std::sscanf(scene.c_str(), format.c_str(), &zone, &level, &rest) != 2 || zone < 1 || level < 1)
        return std::nullopt;
    const std::filesystem::path file = ProjectFolder() / "content" / "Definitions" / "Levels.yaml";
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw DataError(fmt::format("{} cannot be read", file.string()));
    const Json levels = ParseYaml(*text, file.string());
    const Json* assets = levels.Find("assets");
    const Json* definition = assets ? assets->Find(scene) : nullptr;
    const Json* type = definition ? definition->Find("type") : nullptr;
    if (!type || type->AsString() != "ChallengeLevelDefinition")
        throw DataError(fmt::format("{} is not a challenge level", scene));
    return std::pair{zone - 1, level - 1};
}

/// A challenge starts from the library as soon as the game is up, from whatever main level the save stands at.
Step StartChallenge(std::pair<int, int> challenge) {
    return [challenge](Playthrough& game) {
        game.Start();
        const auto isReady = [] {
            const Ref<GameController> controller = GameController::Instance();
            return ChallengeLevelsDB::IsStarted() && controller && controller->IsNormalLevelController() &&
                   !controller->LevelManager().IsLevelLoadingOrUnloading() && IsLevelRunning();
        };
        if (!game.WaitUntil(LevelStartSeconds, isReady))
            throw StepFailure("challenges did not start within {} s; {}", LevelStartSeconds, DescribeScreen());
        ChallengeLevelEvents::OnLevelLoadRequested(challenge.first, challenge.second);
    };
}

const StepWord LevelWord("level SCENE", [](Arguments& arguments) -> Step {
    const std::string scene = arguments.Word();
    if (const std::optional<std::pair<int, int>> challenge = ChallengeOf(scene)) return StartChallenge(*challenge);
    const int index = MainLevelIndexOf(scene);
    return [index](Playthrough& game) {
        game.ChangeData([index] {
            StoredSettings::SetInt("LastLevelIndex", index);
            StoredSettings::SetInt("MaxUnlockedLevelIndex", index);
            // Nor is the club's adoption offered again: it shows once, at its level.
            if (index + 1 >= Ostrand::Subscriptions::SubscriptionRemoteConfigParameter::DefaultUnlockLevel)
                StoredSettings::SetInt(Ostrand::Subscriptions::SubscriptionService::AdoptedKey, 1);
            // A player who has come this far was offered the first challenges on the way, and is not asked again.
            if (index + 1 < ChallengeLevelConfigData::DefaultFeatureEnableLevel) return;
            SaveFileData data = SaveGameSystem::GetReadOnlyData();
            if (data.ChallengeLevels_ShownZoneIndexes.empty()) data.ChallengeLevels_ShownZoneIndexes.push_back(0);
            Ostrand::Core::Persistent::SaveFile(data, DataFolder::PathToReplace(SaveGameSystem::FileName()));
        });
    };
});

const StepWord SolveWord("solve", [](Arguments&) -> Step {
    return [](Playthrough& game) {
        ReadyCat(game);
        const auto level = GameController::Instance()->LevelManager().CurrentLevel();
        if (!level) throw StepFailure("no level is loaded");
        Script::Read(ProjectFolder() / "tests" / "levels" / (level->SceneName() + ".play"), 1).Run(game);
    };
});

/// Taps the first of `buttons` that can be reached, or lets a frame pass, until `isThere`.
void TakePlainestWay(Playthrough& game, std::span<const std::string_view> buttons, bool (*isThere)()) {
    game.Start();
    for (int frame = FramesIn(NextSeconds); !isThere(); --frame) {
        if (frame <= 0) throw StepFailure("no level took input within {} s; {}", NextSeconds, DescribeScreen());
        const std::vector<VisibleElement> controls = ReachableControls();
        const auto rank = [&](const VisibleElement& control) {
            return std::ranges::find(buttons, std::string_view(control.entity->Name())) - buttons.begin();
        };
        const auto plainest = std::ranges::min_element(controls, {}, rank);
        if (plainest != controls.end() && rank(*plainest) < std::ssize(buttons))
            Finger::Tap(game, plainest->rect.Center());
        else
            game.StepFrame();
    }
}

/// Whether a touch where a thumb rests would reach the level, with nothing open over it.
bool IsFieldClear() {
    const std::vector<VisibleElement> fields = FindTargets("InputView");
    return !fields.empty() && UiQuery::Reaches(Finger::ToPixels(ThumbPoint), *fields.front().entity);
}

const StepWord NextWord("next", [](Arguments&) -> Step {
    return [](Playthrough& game) { TakePlainestWay(game, PlainWayOut, [] { return IsLevelRunning(); }); };
});

const StepWord BackWord("back", [](Arguments&) -> Step {
    return [](Playthrough& game) {
        static const std::vector<std::string_view> WayBack = [] {
            std::vector<std::string_view> buttons(PlainWayOut.begin(), PlainWayOut.end());
            // The tree's lesson closes on its one button, the tree and the store's pages on their own, and every
            // other screen on its close button, which keeps its template's name.
            buttons.insert(buttons.end(),
                           {"GotIt", "TreeContinue", "NotNow", "KeepSubscription", "CloseButton", "HomeTab"});
            return buttons;
        }();
        TakePlainestWay(game, WayBack, [] { return IsLevelRunning() && IsFieldClear(); });
    };
});

}

bool IsLevelRunning() {
    const Ref<GameController> controller = GameController::Instance();
    const Ref<Player> cat = Player::Instance();
    return controller && controller->IsLevelRunningNormally() && cat && cat->PlayerMovement().IsMovementAllowed() &&
           cat->PlayerMovement().IsMoveDelayPassed();
}

}
