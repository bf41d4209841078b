/*
 * Renders the score of one audio clip into a mono WAV file of 16-bit samples. The exit status is 2
 * for a wrong count of arguments and 1 for a failed load or write.
 */
#include "engine/Audio/AudioClip.h"
#include "engine/Content/Content.h"
#include "engine/Scene/Loop.h"

#include <fstream>

namespace Engine {

namespace {

/// As it lies in the file, on a little-endian machine.
struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    // Counts what comes after this field, so the file less 8 bytes: 1000 samples are 2000 bytes,
    // and with the header's 44 this is 2036.
    uint32_t bytesThatFollow = 0;
    char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatBytes = 16;
    uint16_t isPcm = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = Score::SampleRate;
    uint32_t bytesPerSecond = Score::SampleRate * 2;
    uint16_t bytesPerSample = 2;
    uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataBytes = 0;
};

void WriteWav(const char* path, std::span<const int16_t> pcm) {
    const auto bytes = static_cast<uint32_t>(pcm.size_bytes());
    const WavHeader header{.bytesThatFollow = bytes + uint32_t{sizeof(WavHeader)} - 8, .dataBytes = bytes};
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    // A failed open or write leaves the stream failed, so this one check covers them as well as
    // the flush.
    if (!file.flush()) throw std::runtime_error(fmt::format("cannot write {}", path));
}

}

}

int main(int argumentCount, char** arguments) {
    using namespace Engine;
    if (argumentCount != 3) {
        fmt::print(stderr, "From the project's folder: render-sound Audio/Coin coin.wav\n");
        return 2;
    }
    int status = 0;
    try {
        Content::Mount("content");
        WriteWav(arguments[2], Content::Load<AudioClip>(arguments[1]).GetScore()->RenderPcm());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = 1;
    }
    // Outside the `try`, so that it runs after a failure too.
    Loop::Shutdown();
    return status;
}
