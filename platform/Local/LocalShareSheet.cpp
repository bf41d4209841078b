/*
 * Records a shared text, then copies it to the clipboard and shows it on a sheet.
 */
#include "platform/Local/LocalShareSheet.h"

#include "engine/Input/Clipboard.h"
#include "platform/Local/LocalDialog.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr std::string_view SharedFile = "shared.jsonl";

}

void LocalShareSheet::Share(std::string_view text, std::string_view chooserTitle) {
    // Recorded before the check, so a share that fails or gets no answer is noted too.
    Record(SharedFile, Json::Map({{"text", std::string(text)}, {"title", std::string(chooserTitle)}}));
    if (!IsAnswering()) return;
    Clipboard::Set(std::string(text));
    LocalDialog::Open("Services/Share/Sheet").Write("Text", std::string(text));
}

}
