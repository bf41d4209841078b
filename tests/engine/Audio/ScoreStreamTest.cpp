/*
 * Compares a score rendered piece by piece with the same score rendered whole. Each case is read
 * for three loops from three starting points, and index i of the stream must match sample i modulo
 * the length of the clip.
 */
#include "engine/Audio/Synthesis/ScoreStream.h"

#include <gmock/gmock.h>

namespace Engine {

namespace {

TEST(ScoreStream, MakesWhatTheWholeClipHoldsLoopedFromWhereverItStarts) {
    const Tone blip{.pitch = {{440}}, .volume = 0.4f, .length = 0.03f, .release = 0.01f};
    const Tone drone{.wave = EWave::Saw, .pitch = {{200}}, .volume = 0.3f, .length = 0.18f, .release = 0.02f};
    struct Case {
        const char* name;
        std::vector<Tone> tones;
        // One delay for each tone, by index; it overwrites the tone's own.
        std::vector<float> delays;
        std::vector<Echo> echoes;
    };
    const Case cases[] = {
        {"tones over the seam and echoes that read back across it",
         {blip, drone, blip},
         {0, 0.05f, 0.09f},
         {{0.013f, 0.3f}, {0.061f, 0.2f}}},
        {"a tone longer than the loop", {drone, blip}, {0.02f, 0.07f}, {{0.099f, 0.5f}}},
        {"a tone that starts after the end", {blip}, {0.13f}, {}},
        {"silence", {}, {}, {{0.01f, 0.5f}}},
    };
    for (const Case& test : cases) {
        const auto score = std::make_shared<Score>(Score{.echoes = test.echoes, .duration = 0.1f});
        for (size_t i = 0; i < test.tones.size(); ++i) {
            score->tones.push_back(test.tones[i]);
            score->tones.back().delay = test.delays[i];
        }
        const std::vector<int16_t> whole = score->RenderPcm();
        const auto length = std::ssize(whole);
        // The start, a point within the first loop and one in the sixth, since a stream may begin
        // anywhere.
        for (const int64_t first : {int64_t{0}, length / 3, 5 * length + 7}) {
            ScoreStream stream(score, first);
            ASSERT_EQ(stream.Length(), length);
            for (int64_t i = first; i < first + 3 * length; ++i) {
                // The same sums in another order may round the other way.
                ASSERT_NEAR(stream.At(i), whole[static_cast<size_t>(i % length)], 1)
                    << test.name << ", from " << first << ", at " << i;
                // Reads up to the first multiple of 500 come without any call to MakeUpTo; from
                // then on samples are requested ahead of the reader.
                if (i % 500 == 0) stream.MakeUpTo(i + 3000);
            }
            EXPECT_THROW(stream.At(first), std::out_of_range) << "it keeps only the last few";
        }
    }
}

}

}
