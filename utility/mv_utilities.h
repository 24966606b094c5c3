// The whole utility library. The driver's own files include only the headers that they use.
#pragma once

#include "utility/mv_buffer.h"
#include "utility/mv_critical_section.h"
#include "utility/mv_encoding.h"
#include "utility/mv_flag_set.h"
#include "utility/mv_identity.h"
#include "utility/mv_keychain.h"
#include "utility/mv_mac_address.h"
#include "utility/mv_number_text.h"
#include "utility/mv_numeric.h"
#include "utility/mv_regex.h"
#include "utility/mv_text.h"
