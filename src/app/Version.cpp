/*
 * Hands out the version text that the build defines as a macro.
 */
#include "app/Version.h"

namespace dashmere {

const char* Version() {
    return DASHMERE_VERSION;
}

}  // namespace dashmere
