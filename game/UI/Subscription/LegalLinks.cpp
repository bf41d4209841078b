/*
 * Makes the two link methods known to the engine by name and passes each on to the SDK's
 * compliance calls, so no address is kept here.
 */
#include "game/UI/Subscription/LegalLinks.h"

#include "sdk/VelmorSDK.h"

namespace Ostrand::Subscription {

using namespace Engine;

ENGINE_TYPE(LegalLinks, Component);

void LegalLinks::Describe(TypeBuilder<LegalLinks>& type) {
    type.Method("OpenPrivacyPolicy", &LegalLinks::OpenPrivacyPolicy)
        .Method("OpenTermsOfService", &LegalLinks::OpenTermsOfService);
}

void LegalLinks::OpenPrivacyPolicy() {
    Velmor::VelmorSDK::Compliance::OpenPrivacyPolicyURL();
}

void LegalLinks::OpenTermsOfService() {
    Velmor::VelmorSDK::Compliance::OpenTermsOfServiceURL();
}

}
