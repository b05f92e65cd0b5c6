// What a target checks beyond "no crash": a promise of the code under test that an input broke
// is reported in the sanitizer's summary line and stops the run as a crash, input saved.
#pragma once

#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <string>

namespace fuzzing {

inline void Require(bool holds, const char* promise) {
    if (holds) return;
    __sanitizer_report_error_summary(("broken promise: " + std::string(promise)).c_str());
    std::abort();
}

}  // namespace fuzzing
