#pragma once

#include "engine/Audio/Synthesis/Score.h"
#include "engine/Content/Asset.h"

namespace Engine {

/// A sound, kept as its recipe: a `SoundEffect` or a `Tune`. Samples are made only when a device first plays it.
class AudioClip : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// In seconds.
    float Duration() const { return _score->duration; }
    const std::shared_ptr<const Score>& GetScore() const { return _score; }

    void OnFieldsChanged() final { _score = std::make_shared<Score>(Compose()); }

protected:
    /// Throws `DataError` for a recipe that is wrong.
    virtual Score Compose() const = 0;

    std::vector<Echo> echoes;

private:
    std::shared_ptr<const Score> _score = std::make_shared<Score>();
};

}
