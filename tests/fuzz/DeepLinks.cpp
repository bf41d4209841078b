// A link that opens the game, through the game's own configuration of consumers.

#include "engine/Content/Content.h"
#include "engine/Scene/Loop.h"
#include "framework/DeepLinks/DeepLinkService.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace Engine;
using namespace Velmor::DeepLinks;

// The service gets the link under both triggers and must cope with any text, since nothing is
// caught there. A `DeepLink` made directly may refuse its text with `std::invalid_argument`.
FUZZ_TARGET(DeepLinks) {
    Content::Mount(Fuzz::GameContent());
    {
        // The inner block ends the service before the loop is shut down.
        const DeepLinkService service(Content::Load<DeepLinkServiceConfig>("Configs/DeepLinks"));
        for (const EDeepLinkTrigger trigger : {EDeepLinkTrigger::AppStart, EDeepLinkTrigger::Runtime})
            if (const std::unique_ptr<DeepLinkEvent> event = service.HandleDeepLink(input, trigger)) event->ToString();
    }
    try {
        const DeepLink link(input);
        link.IsValid();
        link.PathAction();
        link.ToString();
    } catch (const std::invalid_argument&) {
    }
    Loop::Shutdown();
}
