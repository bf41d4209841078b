#pragma once

namespace Platform {

/// Installs a stand-in for every outside service.
void InstallLocalServices();

}
