/*
 * Registers a graphic's colour and tap blocking as fields, by name.
 */
#include "engine/Ui/Graphics/Graphic.h"

namespace Engine {

ENGINE_TYPE(Graphic, Widget);

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("blocksTaps", &Graphic::blocksTaps);
}

}
