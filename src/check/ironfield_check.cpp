// ironfield-check FILE: verifies a recorded battle headless, as `ironfield --headless
// --replay FILE` does, built from the simulation, the replay and the base helpers
// alone, so that it links only if the battle's rules need nothing of the interface.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "replay/recording_file.h"
#include "replay/replay_check.h"

int main(int argc, char** argv) {
    const char* program = "ironfield-check";
    std::setlocale(LC_ALL, "");
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::puts(
            "Использование: ironfield-check ФАЙЛ\n"
            "  проиграть запись боя без окна и проверить, что бой кончился так же, как был сыгран:\n"
            "  0 - так же, 1 - иначе или файл не запись боя (причина в stderr)");
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "%s: нужен один файл записи боя (см. --help)\n", program);
        return 2;
    }
    ironfield::Recording recording;
    std::string problem;
    if (!ironfield::ReadRecordingFile(argv[1], recording, problem)) {
        std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
        return 1;
    }
    return ironfield::CheckRecording(recording, program, stdout, stderr);
}
