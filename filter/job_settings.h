// The settings that one job is printed with.
#pragma once

#include <optional>
#include <vector>

#include "core/record/core_data.h"
#include "filter/dsc_stream.h"
#include "platform/ppd_file.h"

struct JobSettings {
  PdCoreData record;
  // The PostScript of the settings that the filter changed. The job holds that of the others
  // already.
  std::vector<PpdFeature> features;
};

// Rebuilds the record from the options, then brings in the queue's default for duplex and the
// application's paper, orientation and copies. Leaves the job's choices marked in the PPD.
JobSettings ResolveJobSettings(const platform::JobOptions& options,
                               std::optional<platform::PpdFile> ppd);

// The stream that writes the settings comments and the features into the job's PostScript.
DscStream MakeDscStream(const JobSettings& settings);
