#pragma once
#include <string>

namespace ironfield {

// What a failed load, save or creation reports in its log line: " #" number ": " description.
struct Error {
    int number = 0;
    std::string description;
};

// The error of the last failed system call (errno and its text).
Error ErrorFromErrno();

}  // namespace ironfield
