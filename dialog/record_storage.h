// The record in the job's print settings, its only road from the print dialog to the job filter.
#pragma once

#include <string>
#include <vector>

#include "core/record/core_data.h"
#include "platform/ppd_file.h"
#include "platform/print_dialog_host.h"

// The stored record, verified, or the default record when no usable one is stored.
PdCoreData LoadRecord(const platform::PrintSettings& settings);

// Replaces the stored record and the keys of its input slot. False when a piece of the record could
// not be stored.
bool StoreRecord(const PdCoreData& record, platform::PrintSettings& settings,
                 platform::PpdFile& ppd);

// Makes the PPD's marks and the choices in the print settings those that the record implies. The
// page size stays the print dialog's own.
void StorePpdChoices(const PdCoreData& record, platform::PrintSettings& settings,
                     platform::PpdFile& ppd);

// The main keywords for which a record can imply a choice, page size and input slot among them.
std::vector<std::string> KnownPpdKeywords();
