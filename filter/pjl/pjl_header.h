// The printer job language (PJL) header, which sets the printer up before it reads the PostScript.
#pragma once

#include <string>
#include <string_view>

#include "core/record/core_data.h"
#include "filter/pjl/pjl_line.h"

// Leaves whatever language the printer is reading. It opens the header and closes the job.
inline constexpr std::string_view gc_universalExit = "\x1b%-12345X";

// The whole header, with the lines of the settings in record order.
std::string PdConvertToPjlHeader(const PdCoreData& record,
                                 PjlOutputKind_e kind = PjlOutputKind_e::kPostScript);
