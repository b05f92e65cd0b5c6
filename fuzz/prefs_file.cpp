// The preferences file as any crash, full disc or hand edit may leave it: opening never crashes,
// the store then holds only integer and string entries (or nothing), and what it writes back
// opens as the same entries.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/prefs.hpp"
#include "require.hpp"

namespace {

using engine::PlayerPrefs;
using fuzzing::Require;
namespace fs = std::filesystem;

// In memory where the machine has it: the store syncs every write, and a disc would set the pace.
const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("tessera-fuzz-prefs-" + std::to_string(::getpid()));
    }();
    return folder;
}

void RemoveFolder() {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::sink = [](engine::LogLevel, std::string_view) {};
    fs::create_directories(Folder());
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = (Folder() / "prefs.json").string();
    std::error_code ec;
    fs::remove(path + ".damaged", ec);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    PlayerPrefs::Open(path);
    const nlohmann::ordered_json entries = PlayerPrefs::Entries();
    Require(entries.is_object(), "the entries are an object");
    for (const auto& [key, value] : entries.items()) {
        Require(value.is_number_integer() || value.is_string(), "an entry is an integer or a string");
        Require(PlayerPrefs::HasKey(key), "every entry is found by its key");
        if (value.is_string())
            Require(PlayerPrefs::GetString(key, "") == value.get<std::string>(), "a string reads back");
        PlayerPrefs::GetInt(key, 0);
    }
    Require(fs::exists(path) || fs::exists(path + ".damaged"), "a damaged file is kept aside, not lost");

    // A change writes every entry; opening the file again finds each of them as it was.
    PlayerPrefs::SetInt("fuzz.touch", PlayerPrefs::GetInt("fuzz.touch", 0) == 1 ? 2 : 1);
    const nlohmann::ordered_json written = PlayerPrefs::Entries();
    PlayerPrefs::Open(path);
    Require(PlayerPrefs::Entries() == written, "the file written opens as the same entries");
    PlayerPrefs::Open("");
    return 0;
}
