/*
 * Puts a screen over the game and turns the player's choice, or the end of a countdown, into one
 * yes or no. Open creates the screen, Write fills it in, and each way out runs through Close,
 * which completes the task that Answer hands out.
 */
#include "platform/Local/LocalDialog.h"

#include "engine/Content/Content.h"
#include "engine/Ui/Text/Label.h"

namespace Platform {

using namespace Engine;

ENGINE_TYPE(LocalDialog, Component);

void LocalDialog::Describe(TypeBuilder<LocalDialog>& type) {
    type.Field("seconds", &LocalDialog::seconds).Field("progress", &LocalDialog::progress);
    type.Method("Accept", &LocalDialog::Accept).Method("Decline", &LocalDialog::Decline);
}

LocalDialog& LocalDialog::Open(std::string_view path) {
    Entity& root = Instantiate(Content::LoadTemplate(path));
    root.MakePersistent();
    // The template must carry a LocalDialog on its root, as the result is used unchecked.
    return *root.GetComponent<LocalDialog>();
}

LocalDialog& LocalDialog::Write(std::string_view name, std::string text) {
    GetEntity().FindBelow(name)->GetComponent<Label>()->SetText(std::move(text));
    return *this;
}

void LocalDialog::OnFrame() {
    if (seconds <= 0) return;
    _elapsed += Time::RealDelta();
    // With seconds = 4, one second of real time fills a quarter of the image.
    if (progress) progress->SetFillAmount(_elapsed / seconds);
    if (_elapsed >= seconds) Accept();
}

void LocalDialog::Close(bool isAccepted) {
    GetEntity().SetActive(false);
    GetEntity().Destroy();
    _answer.Succeed(isAccepted);
}

}
