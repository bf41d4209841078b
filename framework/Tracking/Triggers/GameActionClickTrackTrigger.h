#pragma once

#include "engine/Ui/Controls/Button.h"
#include "framework/Tracking/CoreVocabulary.h"

namespace Velmor::Tracking {

/// Sends a game event at every press of a button.
class GameActionClickTrackTrigger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameActionClickTrackTrigger>& type);

private:
    void OnCreate() override;
    void OnPressed();

    bool trackClickCount = false;              ///< Adds which press this is, from 1.
    Engine::Ref<Engine::Button> buttonTrigger; ///< By default the one on this entity.
    int eventId = 0;
    std::string location = "button";
    std::string feature;
    std::string action{CoreEventActions::click.Text};
    std::string actionDetail;
    int _clickCount = 0;
};

}
