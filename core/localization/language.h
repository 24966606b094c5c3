// The nine languages that the driver speaks, and which of them suits the user.
#pragma once

#include "core/features/features.h"

// The first of the user's preferred languages that the driver speaks, else English. Always English
// in the job filter.
PdLanguage_e PdGetAutoDetectedLanguage();
