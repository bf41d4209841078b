#pragma once

#include "engine/Ui/Graphics/Image.h"

#include <string>
#include <string_view>

namespace Platform {

/// The root of a screen that a stand-in puts over the game, and that ends in yes or no.
class LocalDialog final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LocalDialog>& type);

    /// Shows the template, over any change of scene, until it is answered.
    static LocalDialog& Open(std::string_view path);

    /// Fills in the text of a label of the screen, found by name.
    LocalDialog& Write(std::string_view name, std::string text);
    Engine::Task<bool> Answer() const { return _answer.GetTask(); }
    void Accept() { Close(true); }
    void Decline() { Close(false); }

private:
    void OnFrame() override;
    void Close(bool isAccepted);

    float seconds = 0; ///< If given, it accepts by itself after that much real time.
    Engine::Ref<Engine::Image> progress;
    float _elapsed = 0;
    Engine::TaskSource<bool> _answer;
};

}
