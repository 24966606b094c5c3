// Texts on which the job filter's PostScript and PJL writers and the printer agree.
#pragma once

#include <string_view>

// The dictionary in which the injected PostScript keeps its entries.
inline constexpr std::string_view sc_sPpdDict = "MVQVFeatures";

// Marks the end of each page.
inline constexpr std::string_view sc_sMarovPageTrailer = "%%MAROVPAGETRAILER%%";

// Runs the tab-sheet procedure, if the job has defined one.
inline constexpr std::string_view sc_sExecuteTabCode =
    "\r\nuserdict /MarovTABdict known { userdict /MarovTABdict get /Marov_TP1 known { "
    "userdict /MarovTABdict get /Marov_TP1 get exec } if } if\r\n";

// The PJL keys of a per-page set: each is followed directly by the set's number.
inline constexpr std::string_view sc_sPerPageSetN = "PERPAGESET";
inline constexpr std::string_view sc_sPerPageSetPaperN = "PPSPAPER";
inline constexpr std::string_view sc_sPerPageSetFeedDirectionN = "PPSFEEDDIRECTION";
inline constexpr std::string_view sc_sPerPageSetCustomPaperN = "PPSCUSTOMPAPER";
inline constexpr std::string_view sc_sPaperProfileIdN = "PPSPAPERPROFILEID";
inline constexpr std::string_view sc_sPerPageSetMediaColorNameN = "PPSMEDIACOLORNAME";
inline constexpr std::string_view sc_sPerPageSetInsertPagesN = "PPSINSERTPAGES";
