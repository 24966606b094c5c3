// The record version, by which a receiver tells whether a record has the layout that it expects.
#pragma once

#include <cstdint>

// A fingerprint of the record's size and of every setting's name, width, option names and scale.
// Defaults, limits, codes and labels can change without making stored records unusable.
std::uint32_t PdGetCoreDataVersion();
