// How the record travels from the print dialog to the job filter: as Base64 text, cut into numbered
// pieces because the printing system passes on no long values.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/record/core_data.h"

// Pieces are numbered from 1: "S_PCD0001".
std::string PdRecordPieceKey(std::size_t number);

// The pieces in order.
std::vector<std::string> PdSplitRecord(const PdCoreData& record);

// Asks for one piece after another until one is missing. Gives nothing unless they decode to a
// whole record of our version; bytes beyond it are ignored. The record has yet to be verified.
std::optional<PdCoreData> PdJoinRecord(
    const std::function<std::optional<std::string>(const std::string& key)>& findPiece);
