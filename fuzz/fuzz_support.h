#pragma once
// What the fuzz targets share: a folder of their own for the readers that take a file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace ironfield {

// A temporary folder made at the first call and removed when the process ends; in
// memory where the system offers it, since every run writes its input there.
inline const std::filesystem::path& FuzzFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = "/dev/shm/ironfield-fuzz-XXXXXX";
        char* made = mkdtemp(pattern.data());
        if (!made) {
            pattern = (std::filesystem::temp_directory_path() / "ironfield-fuzz-XXXXXX").string();
            made = mkdtemp(pattern.data());
        }
        if (!made) {
            std::perror("ironfield fuzz: no temporary folder");
            std::abort();
        }
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(FuzzFolder(), ec);
        });
        return std::filesystem::path(made);
    }();
    return folder;
}

inline void WriteFuzzFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

// Stops the run with a report libFuzzer records as a crash.
#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)

}  // namespace ironfield
