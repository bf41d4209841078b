/*
 * Appends recording lines to a file while active, with a marker line at the start and end of a
 * recording.
 */
#include "framework/Tracking/Query/TrackingStreamWriter.h"

#include "engine/Core/Log.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/Files.h"

namespace Velmor::Tracking {

using namespace Engine;

void TrackingStreamWriter::Start() {
    // Must come before the marker, because Write drops lines while inactive; Stop needs the
    // opposite order.
    _isActive = true;
    Write(WriterStartText);
}

void TrackingStreamWriter::Stop() {
    Write(WriterStopText);
    _isActive = false;
}

void TrackingStreamWriter::Write(std::string_view line) {
    if (!_isActive) return;
    try {
        Files::Append(DataFolder::Path() / _fileName, std::string(line) + '\n');
    } catch (const FileError& error) {
        Log::Warning("[Tracking] Recording has stopped: {}", error.what());
        // Later writes return early until Start is called again.
        _isActive = false;
    }
}

}
