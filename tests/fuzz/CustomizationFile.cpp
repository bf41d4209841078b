// The kitten's clothes and furniture as CustomizationDataBaseSaveData.json of the data folder holds them: a file that
// is read must write and read back as itself, and one that is not is set aside, never left to be read again.

#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"
#include "engine/Core/Storage/TemporaryFolder.h"
#include "engine/Core/Types/Serializer.h"
#include "engine/Scene/Loop.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace Engine;
using namespace Ostrand::Customization;

namespace {

using CustomizationFile = Saver<CustomizationDataBaseSaveData>;

}

FUZZ_TARGET(CustomizationFile) {
    TemporaryFolder data;
    DataFolder::Open(data.Path());
    Files::Replace(CustomizationFile::GetPath(), input);
    if (const std::optional<CustomizationDataBaseSaveData> record = CustomizationFile::Load()) {
        const std::string written = ToJson(*record);
        CustomizationFile::Save(*record);
        const std::optional<CustomizationDataBaseSaveData> again = CustomizationFile::Load();
        Fuzz::Expect(again && ToJson(*again) == written, "The record changed as it was written again.");
    } else {
        Fuzz::Expect(!Files::Exists(CustomizationFile::GetPath()), "A file that could not be read was left in place.");
    }
    Loop::Shutdown();
}
