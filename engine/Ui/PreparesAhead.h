#pragma once

#include "engine/Scene/Component.h"

#include <vector>

namespace Engine {

/// On a button, or a page, that opens other screens: while it shows, their parts are rasterised ahead on the workers
/// when they are idle, so that the frame that opens one only places them.
class PreparesAhead final : public Component {
public:
    static void Describe(TypeBuilder<PreparesAhead>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Entity>> screens;
};

}
