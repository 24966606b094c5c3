// How a setting, or one of its options, is spelled in each of the printer's languages.
#pragma once

#include <cstdint>

// A null code means that there is none in that language, which is not the same as an empty one.
struct PdPdlLanguages {
  enum class PdlLanguage_e : std::uint32_t { kPpd, kPs, kPjl, kOther };

  // In which jobs the PJL line is sent.
  enum class PjlMode_e : std::uint32_t { kNever, kAlways, kForPs, kForOther };

  constexpr PdPdlLanguages() = default;
  constexpr PdPdlLanguages(const char* ppd, const char* ps, const char* other, const char* pjl,
                           PjlMode_e mode)
      : ppdCode(ppd), psCode(ps), otherCode(other), pjlCode(pjl), pjlMode(mode) {}

  static constexpr PdPdlLanguages NoLanguage() { return {}; }
  static constexpr PdPdlLanguages Ppd(const char* ppd) {
    return {ppd, nullptr, nullptr, nullptr, PjlMode_e::kNever};
  }
  static constexpr PdPdlLanguages Ps(const char* ps) {
    return {nullptr, ps, nullptr, nullptr, PjlMode_e::kNever};
  }
  static constexpr PdPdlLanguages Pjl(const char* pjl) { return PpdAndPjl(nullptr, pjl); }
  static constexpr PdPdlLanguages PpdAndPjl(const char* ppd, const char* pjl) {
    return {ppd, nullptr, nullptr, pjl, PjlMode_e::kAlways};
  }
  static constexpr PdPdlLanguages PsAndPjl(const char* ps, const char* pjl) {
    return {nullptr, ps, nullptr, pjl, PjlMode_e::kAlways};
  }
  static constexpr PdPdlLanguages PjlForPs(const char* pjl) { return PpdAndPjlForPs(nullptr, pjl); }
  static constexpr PdPdlLanguages PpdAndPjlForPs(const char* ppd, const char* pjl) {
    return {ppd, nullptr, nullptr, pjl, PjlMode_e::kForPs};
  }
  static constexpr PdPdlLanguages PjlForOther(const char* pjl) {
    return {nullptr, nullptr, nullptr, pjl, PjlMode_e::kForOther};
  }

  constexpr const char* GetPdlCode(PdlLanguage_e language) const {
    switch (language) {
      case PdlLanguage_e::kPs:
        return psCode;
      case PdlLanguage_e::kPjl:
        return pjlCode;
      case PdlLanguage_e::kOther:
        return otherCode;
      default:
        return ppdCode;
    }
  }

  constexpr const char* GetFirstAvailablePdlCode() const {
    if (ppdCode) return ppdCode;
    if (psCode) return psCode;
    return otherCode ? otherCode : pjlCode;
  }

  const char* ppdCode = nullptr;  // a setting's main keyword, an option's choice
  const char* psCode = nullptr;
  const char* otherCode = nullptr;
  const char* pjlCode = nullptr;  // a setting's key, an option's value
  PjlMode_e pjlMode = PjlMode_e::kNever;
};

// A number is written in a language as its stored value times the factor, divided by its scale.
struct PdPdlFactors {
  constexpr PdPdlFactors(std::uint32_t factor)
      : ppdFactor(factor == 0 ? 1 : factor),
        psFactor(ppdFactor),
        otherFactor(ppdFactor),
        pjlFactor(ppdFactor) {}

  std::uint32_t ppdFactor;
  std::uint32_t psFactor;
  std::uint32_t otherFactor;
  std::uint32_t pjlFactor;
};
