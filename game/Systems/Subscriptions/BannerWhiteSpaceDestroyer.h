#pragma once

#include "framework/Core/Providers/SingletonBehaviour.h"

namespace Ostrand::Subscriptions {

/// Once adverts are gone for good, takes away every strip that was kept for the banner.
class BannerWhiteSpaceDestroyer final : public Velmor::Core::SingletonBehaviour<BannerWhiteSpaceDestroyer> {
public:
    static void Describe(Engine::TypeBuilder<BannerWhiteSpaceDestroyer>& type);

private:
    void OnCreate() override;
    void DestroyWhiteSpaces();
};

}
