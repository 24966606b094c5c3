#include "core/features/trays.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using enum PdUniversalTray_e;

constexpr std::string_view sc_trayNames[] = {"Auto",  "Tray1",   "Tray2",   "Tray3",  "Tray4",
                                             "Tray5", "Tray6",   "Tray7",   "Tray8",  "Tray9",
                                             "MBT",   "PITray1", "PITray2", "PBTray", "None"};

template <class Choice>
void ExpectTraysByName(const PdEnumFeature& definition, PdUniversalTray_e behindTheChoices) {
  const auto convert = [](std::uint32_t index) { return PdConvertTray(Choice{index}); };
  const std::uint32_t count = definition.OptionCount();
  for (std::uint32_t index = 0; index < count; ++index)
    EXPECT_EQ(sc_trayNames[static_cast<int>(convert(index))], definition.Option(index).name);
  EXPECT_EQ(convert(count), behindTheChoices);
  for (const std::uint32_t index : {count + 1, 255u, ~0u}) EXPECT_EQ(convert(index), kNone);
}

TEST(Trays, EveryChoiceConvertsToTheTrayOfItsName) {
  ExpectTraysByName<PdInputSlot_e>(gc_dfInputSlot, kPITray1);
  ExpectTraysByName<PdPPSInputSlot_e>(gc_dfPPSInputSlot, kPBTray);
  ExpectTraysByName<PdFrontCoverTray_e>(gc_dfFrontCoverTray, kAuto);
  ExpectTraysByName<PdBackCoverTray_e>(gc_dfBackCoverTray, kAuto);
  ExpectTraysByName<PdPIFrontCoverTray_e>(gc_dfPIFrontCoverTray, kAuto);
  ExpectTraysByName<PdPIBackCoverTray_e>(gc_dfPIBackCoverTray, kAuto);
  ExpectTraysByName<PdPerfectBindTray_e>(gc_dfPerfectBindTray, kAuto);
  ExpectTraysByName<PdTab1Tray_e>(gc_dfTab1Tray, kAuto);
  ExpectTraysByName<PdTab2Tray_e>(gc_dfTab2Tray, kAuto);
}

TEST(Trays, ConvertBackToThePerPageSlotIfThereIsOne) {
  EXPECT_EQ(PdConvertTray(kAuto), PdPPSInputSlot_e::kAuto);
  EXPECT_EQ(PdConvertTray(kPITray2), PdPPSInputSlot_e::kPITray2);
  EXPECT_EQ(PdConvertTray(kPBTray), PdPPSInputSlot_e::kNotSet);
  EXPECT_EQ(PdConvertTray(kNone), PdPPSInputSlot_e::kNotSet);
}

}  // namespace
