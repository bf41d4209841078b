/*
 * Registers the sound definitions with the type system and binds their private fields to names,
 * the shared ones on the base type.
 */
#include "framework/Audio/AudioDefinitions.h"

namespace Velmor::Audio {

using Engine::TypeBuilder;

ENGINE_TYPE(AAudioDefinition, Core::ADefinition);
ENGINE_TYPE(MusicDefinition, AAudioDefinition);
ENGINE_TYPE(SfxDefinition, AAudioDefinition);

void AAudioDefinition::Describe(TypeBuilder<AAudioDefinition>& type) {
    type.Field("audioClip", &AAudioDefinition::audioClip)
        .Field("volume", &AAudioDefinition::volume)
        .Field("isLooping", &AAudioDefinition::isLooping)
        .Field("pitch", &AAudioDefinition::pitch);
}

// Adds only what music has beyond the base; clip, volume, looping and pitch are described there.
void MusicDefinition::Describe(TypeBuilder<MusicDefinition>& type) {
    type.Field("crossFadeDuration", &MusicDefinition::crossFadeDuration);
}

void SfxDefinition::Describe(TypeBuilder<SfxDefinition>& type) {
    type.Field("pitchVariance", &SfxDefinition::pitchVariance);
}

}
