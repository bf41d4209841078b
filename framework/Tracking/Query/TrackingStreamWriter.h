#pragma once

#include <string>
#include <string_view>

namespace Velmor::Tracking {

/// Appends lines to a file of the data folder, each at once. When the file cannot be written it says so and stops.
class TrackingStreamWriter {
public:
    static constexpr std::string_view WriterStartText = "// start recording";
    static constexpr std::string_view WriterStopText = "// stop recording";

    explicit TrackingStreamWriter(std::string fileName) : _fileName(std::move(fileName)) {}

    bool IsActive() const { return _isActive; }
    void Start();
    void Stop();
    /// Does nothing while it is stopped.
    void Write(std::string_view line);

private:
    std::string _fileName;
    bool _isActive = false;
};

}
