#include "platform/Local/LocalShareSheet.h"

#include "engine/Input/Clipboard.h"
#include "engine/Scene/Entity.h"
#include "engine/Ui/Text/Label.h"
#include "platform/Local/LocalDialog.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view SharedFile = "shared.jsonl";

}

void LocalShareSheet::Share(std::string_view text, std::string_view chooserTitle) {
    Record(SharedFile, Json::Map({{"text", std::string(text)}, {"title", std::string(chooserTitle)}}));
    if (!IsAnswering()) return;
    Clipboard::Set(std::string(text));
    const LocalDialog& sheet = LocalDialog::Open("Services/Share/Sheet");
    if (const Ref<Entity> shown = sheet.GetEntity().FindBelow("Shared"))
        if (const Ref<Label> label = shown->GetComponent<Label>()) label->SetText(std::string(text));
}

}
