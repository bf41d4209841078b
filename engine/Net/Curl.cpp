/*
 * Opens libcurl at run time and gathers the functions that the engine uses into one table. `Load`
 * fills it at the first call and returns the same one afterwards. The library is not closed, since
 * the pointers in the table lead into it.
 */
#include "engine/Net/Curl.h"

#include <dlfcn.h>

namespace Engine {

namespace {

/// Becomes whatever pointer to a function it is assigned to.
struct LibrarySymbol {
    void* address;

    template <class Function> operator Function*() const { return reinterpret_cast<Function*>(address); }
};

// Serves `dlopen` and `dlsym` alike, since both return null on failure here and leave the reason
// to `dlerror`.
void* RequireLoaded(void* address) {
    if (!address) throw std::runtime_error(fmt::format("libcurl cannot be loaded: {}", dlerror()));
    return address;
}

Curl OpenCurl() {
    void* library = RequireLoaded(dlopen("libcurl.so.4", RTLD_LAZY));
    const auto find = [&](const char* name) { return LibrarySymbol{RequireLoaded(dlsym(library, name))}; };
    return {
        .easyInit = find("curl_easy_init"),
        .easySetOption = find("curl_easy_setopt"),
        .easyGetInfo = find("curl_easy_getinfo"),
        .easyErrorText = find("curl_easy_strerror"),
        .easyCleanUp = find("curl_easy_cleanup"),
        .multiInit = find("curl_multi_init"),
        .multiAdd = find("curl_multi_add_handle"),
        .multiPerform = find("curl_multi_perform"),
        .multiReadInfo = find("curl_multi_info_read"),
        .multiCleanUp = find("curl_multi_cleanup"),
        .listAppend = find("curl_slist_append"),
        .listFree = find("curl_slist_free_all"),
    };
}

}

const Curl& Curl::Load() {
    // If opening throws, the static stays uninitialised and the next call tries again.
    static const Curl curl = OpenCurl();
    return curl;
}

}
