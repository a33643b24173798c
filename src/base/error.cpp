/*
 * Turns the last failed system call's errno into an Error with its text.
 */
#include "base/error.h"

#include <cerrno>
#include <cstring>

namespace ironfield {

Error ErrorFromErrno() {
    // Read once, so the number and its text always match.
    int e = errno;
    return Error{e, std::strerror(e)};
}

}  // namespace ironfield
