#pragma once

#include "engine/Core/Storage/NotFromScreen.h"
#include "engine/Core/Text/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Integers, floats and texts by key, kept in the data folder's settings.json, or only in memory while no folder is
/// open. A key holds one type: read as another it gives the fallback, except that an integer is also a float. Whatever
/// writes takes a `NotFromScreen`: a screen reads, and leaves the writing to its feature's system.
class StoredSettings {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// An integer that is not 0.
    static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) != 0; }

    static void SetInt(std::string_view key, int value, NotFromScreen = {}) { Set(key, value); }
    static void SetFloat(std::string_view key, float value, NotFromScreen = {}) { Set(key, value); }
    static void SetString(std::string_view key, std::string_view value, NotFromScreen = {}) { Set(key, value); }
    static void SetBool(std::string_view key, bool value, NotFromScreen = {}) { SetInt(key, value ? 1 : 0); }

    /// The most that one value may take, written as JSON: the whole file is rewritten at every flush.
    static constexpr size_t LongestValue = 1024 * 1024;

    /// The value, whatever its type.
    static std::optional<Json> Find(std::string_view key);
    /// A value longer than `LongestValue` is refused with an error, and the key keeps what it had.
    static void Set(std::string_view key, Json value, NotFromScreen = {});
    static bool Has(std::string_view key);
    static void Remove(std::string_view key, NotFromScreen = {});
    static void Clear(NotFromScreen = {});

    /// Writes what has changed, now. Without this call that happens within a second, and on pause and quit.
    static void Flush(NotFromScreen = {});
    /// For the application, once a frame.
    static void FlushIfDue();
};

}
