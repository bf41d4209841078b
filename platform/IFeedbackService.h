#pragma once

#include "engine/Net/Web.h"

namespace Platform {

/// The publisher's server for players' reports.
class IFeedbackService {
public:
    virtual ~IFeedbackService() = default;

    /// The request's `url` is only the path: the service knows its host.
    virtual Engine::Task<Engine::WebResponse> Post(Engine::WebRequest request) = 0;
};

}
