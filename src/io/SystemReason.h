#pragma once
// The system's own words for an error number, as a sentence for the user.
#include <string>
#include <system_error>

#include "core/Texts.h"

namespace tavorin {

inline std::string errnoText(int err) {
    return fillText(texts().systemReason, {std::generic_category().message(err)});
}

}  // namespace tavorin
