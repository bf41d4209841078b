#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Subscription {

/// The links to the privacy policy and the terms of service, which every offer of a subscription shows.
class LegalLinks final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LegalLinks>& type);

    void OpenPrivacyPolicy();
    void OpenTermsOfService();
};

}
