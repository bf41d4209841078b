#pragma once

#include <curl/curl.h>

namespace Engine {

/// The functions of libcurl. Linked, the library and all that it needs would cost 8 MiB in every run, and most runs
/// make no request; so it is loaded by the first one, and then stays.
struct Curl {
    /// Throws `std::runtime_error` when the library is missing.
    static const Curl& Load();

    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetOption;
    decltype(&curl_easy_getinfo) easyGetInfo;
    decltype(&curl_easy_strerror) easyErrorText;
    decltype(&curl_easy_cleanup) easyCleanUp;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAdd;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiReadInfo;
    decltype(&curl_multi_cleanup) multiCleanUp;
    decltype(&curl_slist_append) listAppend;
    decltype(&curl_slist_free_all) listFree;
};

}
