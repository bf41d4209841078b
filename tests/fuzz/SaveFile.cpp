// The save as it is read at start-up: data.bin holds the JSON of data.json in a binary stream.

#include "engine/Core/Types/Serializer.h"
#include "engine/Scene/Loop.h"
#include "game/Systems/SaveGameSystem/SaveFileData.h"
#include "game/Systems/SaveGameSystem/SaveStream.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace Engine;
using namespace Ostrand::Core;

namespace {

/// A record that was read must write and read back as itself.
void ReadJson(std::string_view json) {
    SaveFileData data;
    try {
        data = FromJson<SaveFileData>(json);
    } catch (const DataError&) {
        return;
    }
    const std::string written = ToJson(data);
    Fuzz::Expect(ToJson(FromJson<SaveFileData>(written)) == written, "The record changed as it was written again.");
}

}

FUZZ_TARGET(SaveFile) {
    ReadJson(input);
    try {
        const std::string_view json = SaveStream::Unwrap(input);
        Fuzz::Expect(json.data() >= input.data() && json.data() + json.size() <= input.data() + input.size(),
                     "The text lies outside the stream.");
        ReadJson(json);
    } catch (const DataError&) {
    }
    if (input.size() < 4096)
        Fuzz::Expect(SaveStream::Unwrap(SaveStream::Wrap(input)) == input, "A wrapped text did not unwrap as itself.");
    Loop::Shutdown();
}
