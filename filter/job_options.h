// What the options of a job say about its settings.
#pragma once

#include <cstdint>
#include <optional>

#include "core/record/core_data.h"
#include "platform/ppd_file.h"
#include "utility/mv_numeric.h"

// The record that the print dialog stored, verified; without a usable one, the default record.
PdCoreData ReadRecord(const platform::JobOptions& options);

struct RequestedPaper {
  PdPageSize_e pageSize;
  MvDimension customSize{};  // in the scale of the record
};

// What the application chose; nothing where it did not, or chose what the printer cannot do.
std::optional<RequestedPaper> ReadPaper(const platform::JobOptions& options);
std::optional<PdOrientation_e> ReadOrientation(const platform::JobOptions& options);
std::optional<std::uint16_t> ReadCopies(const platform::JobOptions& options);
