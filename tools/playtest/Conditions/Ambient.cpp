#include "engine/Core/Types/Serializer.h"
#include "engine/Render/Lighting.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

// The ambient light that counts now, whichever scene light or laid light it comes from, written as in content.
const ConditionWord AmbientWord("ambient JSON", [](Arguments& arguments) -> Condition {
    AmbientLight expected;
    ReadValue(expected, arguments.Value(), Reader{EJsonMode::Content});
    return [wanted = WriteValue(expected)](const Playthrough&) -> Finding {
        const Json now = WriteValue(Lighting::Ambient());
        return {now == wanted, "the ambient light is " + now.ToString()};
    };
});

}

}
