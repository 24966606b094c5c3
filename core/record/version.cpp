#include "core/record/version.h"

std::uint32_t PdGetCoreDataVersion() { return PdCalculateCoreDataVersion(); }
