#include "core/ppd/ppd_conversion.h"

#include <algorithm>
#include <concepts>
#include <string_view>

#include "core/defaults/code_lookup.h"

namespace {

template <class Dt>
concept HasPpdKeyword = Dt::sc_definition.codes.ppdCode != nullptr;

class Converter {
 public:
  Converter(const PdCoreData& record, PdPpdPairs_t& pairs, const PdDataTraitReferences_t* filter)
      : record_(record), pairs_(pairs), filter_(filter) {}

  template <class Dt>
  void Convert(const Dt& member) {
    if constexpr (HasPpdKeyword<Dt>) {
      if (!IsWanted<Dt>()) return;
      if constexpr (PdChoiceSetting<Dt>)
        AddChoice(Dt::sc_definition, member.Val());
      else if constexpr (PdNumberSetting<Dt>)
        AddNumber(Dt::sc_definition, member.Val());
      else
        Add(Dt::sc_definition.codes, member.View());
    }
  }

  void Convert(const DtPageSize&) {}
  void Convert(const DtInputSlot&) {}

  // The PPD has no single staple that follows the binding side, only a left and a right one.
  void Convert(const DtStaple& staple) {
    using enum PdStaple_e;
    if (staple != k1Staple) {
      Convert<DtStaple>(staple);
    } else if (IsWanted<DtStaple, DtBinding>()) {
      const bool right = record_.Member<DtBinding>() == PdBinding_e::kRight;
      AddChoice(gc_dfStaple, right ? k1StapleRight : k1StapleLeft);
    }
  }

  void Convert(const DtThirdPartyFinisherMode&) {
    using enum PdThirdPartyFinisherModePpd_e;
    if (!IsWanted<DtThirdPartyFinisherMode, DtThirdPartyFinisherMiddleMode>()) return;
    const auto unlessTerminal = IsTrue<DtThirdPartyFinisherMiddleMode>() ? kMiddle : kNone;
    AddChoice(gc_dfThirdPartyFinisherModePpd,
              IsTrue<DtThirdPartyFinisherMode>() ? kTerminal : unlessTerminal);
  }

  void Convert(const DtPIPrinterAndDeviceName& printed) {
    if (!IsWanted<DtPIPrinterAndDeviceName>()) return;
    AddChoice(gc_dfPIPrinterName, printed.Val());
    AddChoice(gc_dfPIDeviceName, printed.Val());
  }

  void ConvertOffsetToPpdCode() {
    if (IsWanted<DtOffsetCopies, DtOffsetPages>())
      AddChoice(gc_dfOffset, IsTrue<DtOffsetCopies>() || IsTrue<DtOffsetPages>());
  }

 private:
  template <class... Source>
  bool IsWanted() const {
    return !filter_ || (PdIsTraitInTraits(*filter_, record_.Member<Source>()) || ...);
  }

  template <class Dt>
  bool IsTrue() const {
    return record_.Member<Dt>() == Dt::Value_t::kTrue;
  }

  void AddChoice(const PdEnumFeature& definition, auto value) {
    const auto code = GetPdlCode4Enums(definition, value, PdPdlLanguages::PdlLanguage_e::kPpd);
    if (code.first) Add(definition.codes, code.first);
  }

  template <class T>
  void AddNumber(const PdRangeFeature<T>& definition, std::int64_t value) {
    const auto number = value * definition.pdlFactors.ppdFactor / std::max<T>(definition.scale, 1);
    Add(definition.codes, FindNearestValue(definition.ppdCodes, number));
  }

  void Add(const PdPdlLanguages& keyword, std::string_view choice) {
    if (!choice.empty()) pairs_.emplace_back(keyword.ppdCode, choice);
  }

  const PdCoreData& record_;
  PdPpdPairs_t& pairs_;
  const PdDataTraitReferences_t* filter_;
};

PdPpdOption Describe(const PdEnumFeature& definition) {
  PdPpdOption known{definition.codes.ppdCode, {}};
  for (const auto& option : definition.options)
    if (option.codes.ppdCode) known.pairs.emplace_back(known.keyword, option.codes.ppdCode);
  return known;
}

template <class T>
PdPpdOption Describe(const PdRangeFeature<T>& definition) {
  PdPpdOption known{definition.codes.ppdCode, {}};
  for (const char* choice : definition.ppdCodes) known.pairs.emplace_back(known.keyword, choice);
  return known;
}

}  // namespace

void PdConvertToPpdCode(const PdCoreData& record, PdPpdPairs_t& pairs,
                        const PdDataTraitReferences_t* filter) {
  pairs.clear();
  Converter converter(record, pairs, filter);
  ForEachSetting([&]<class Dt>() { converter.Convert(record.Member<Dt>()); });
  converter.ConvertOffsetToPpdCode();
}

void PdGetAllKnownPpdOptions(std::vector<PdPpdOption>& options) {
  options.clear();
  const auto add = [&](const auto& definition) { options.push_back(Describe(definition)); };
  ForEachSetting([&]<class Dt>() {
    if constexpr (HasPpdKeyword<Dt>) {
      add(Dt::sc_definition);
    } else if constexpr (std::same_as<Dt, DtThirdPartyFinisherMode>) {
      add(gc_dfThirdPartyFinisherModePpd);
    } else if constexpr (std::same_as<Dt, DtPIPrinterAndDeviceName>) {
      add(gc_dfPIPrinterName);
      add(gc_dfPIDeviceName);
    }
  });
  add(gc_dfOffset);
}
