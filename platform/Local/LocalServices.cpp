/*
 * Registers the local implementations with Services, in one call, so that game code can reach them
 * through the common interfaces.
 */
#include "platform/Local/LocalServices.h"

#include "platform/Local/Adverts/LocalAdvertPartners.h"
#include "platform/Local/Adverts/LocalMediation.h"
#include "platform/Local/LocalAppServices.h"
#include "platform/Local/LocalAttribution.h"
#include "platform/Local/LocalDevice.h"
#include "platform/Local/LocalFeedbackService.h"
#include "platform/Local/LocalHaptics.h"
#include "platform/Local/LocalNotifications.h"
#include "platform/Local/LocalRemoteConfig.h"
#include "platform/Local/LocalShareSheet.h"
#include "platform/Local/LocalSocialEvents.h"
#include "platform/Local/LocalStore.h"
#include "platform/Local/LocalStoreReview.h"
#include "platform/Services.h"

namespace Platform {

// The constructors of LocalNotifications, LocalRemoteConfig and LocalStore load their saved state
// from the data folder, so they start with what it holds at the moment they are built.
// LocalNetwork has no header of its own: it comes with LocalDevice.
void InstallLocalServices() {
    Services::Install<LocalDevice>();
    Services::Install<LocalNetwork>();
    Services::Install<LocalHaptics>();
    Services::Install<LocalNotifications>();
    Services::Install<LocalAppServices>();
    Services::Install<LocalRemoteConfig>();
    Services::Install<LocalAttribution>();
    Services::Install<LocalSocialEvents>();
    Services::Install<LocalMediation>();
    Services::Install<LocalBiddingPartner>();
    Services::Install<LocalRevenueBridge>();
    Services::Install<LocalFeedbackService>();
    Services::Install<LocalStore>();
    Services::Install<LocalStoreReview>();
    Services::Install<LocalShareSheet>();
}

}
