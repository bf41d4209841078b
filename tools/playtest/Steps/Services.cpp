/*
 * Sets how the local services answer, and asks the store and the SDK for things as the game would.
 * Answers and remote values are stored through `ChangeData`; purchases and SDK screens need a
 * running game, so those steps start it first and then let a frame pass.
 */
#include "engine/Content/Content.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "platform/Local/LocalRemoteConfig.h"
#include "sdk/VelmorSDK.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;
using namespace Platform;
using namespace Velmor::Purchasing;
using Velmor::VelmorSDK;

namespace {

const StepWord ServiceWord("service NAME ok|fail|slow|silent", [](Arguments& arguments) -> Step {
    const std::string name = arguments.Word();
    EAnswer answer{};
    // The answer is read here and not in the step, so the step only has to store it.
    ReadValue(answer, arguments.Word(), Reader{EJsonMode::Content});
    // Name and answer are captured by value, as the step runs after this function has returned.
    return [=](Playthrough& game) { game.ChangeData([&] { LocalSettings::StoreAnswer(name, answer); }); };
});

const StepWord RemoteWord("remote KEY JSON", [](Arguments& arguments) -> Step {
    const std::string key = arguments.Word();
    return [key, value = arguments.Value()](Playthrough& game) {
        game.ChangeData([&] { LocalRemoteConfig::StoreValue(key, value); });
    };
});

const StepWord BuyWord("buy PRODUCT", [](Arguments& arguments) -> Step {
    return [path = arguments.Word()](Playthrough& game) {
        game.Start();
        // The product is loaded when the step runs, after the start, and not while the script is
        // read.
        Velmor::Systems::SystemProvider::Get<IIAPSystem>()->Purchase(Content::Load<IAPProduct>(path));
        game.StepFrame();
    };
});

const StepWord SdkWord("sdk interstitial|rewarded|rectangle|consent|feedback", [](Arguments& arguments) -> Step {
    // The lambdas capture nothing, which lets them be kept as plain function pointers. A new entry
    // here also belongs in the usage text above.
    static const std::map<std::string, void (*)()> Requests{
        {"interstitial", [] { VelmorSDK::Monetization::ShowInterstitial("Playtest", {}); }},
        {"rewarded", [] { VelmorSDK::Monetization::ShowRewardedVideo("Playtest", {}); }},
        {"rectangle", [] { VelmorSDK::Monetization::ShowMRECs(true); }},
        {"consent", [] { VelmorSDK::Monetization::RequestCMP(); }},
        {"feedback", [] { VelmorSDK::Feedback::DisplayFeedbackPanel(Velmor::NoAdsPurchaseStatus::No, ""); }},
    };
    const std::string word = arguments.Word();
    // Checked while the script is read, so that `at` below finds its entry.
    if (!Requests.contains(word)) throw DataError(fmt::format("the SDK has no screen \"{}\"", word));
    return [request = Requests.at(word)](Playthrough& game) {
        game.Start();
        request();
        game.StepFrame();
    };
});

}

}
