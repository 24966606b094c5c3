// The frames in which the panel and the settings program talk: the connection name as magic, a
// 32-bit type, a 32-bit payload length and the payload. Numbers are in the host's byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// An answer bears the type of its request. The program may send any number, named here or not.
enum PipeOperation_e : std::int32_t {
  PipeOpRaiseUi,              // To the program: the print dialog's window level.
  PipeOpSetCoreData,          // The edited record.
  PipeOpGetKeyChainPassword,  // A KeyChainPasswordInfo, answered with password and status.
  PipeOpSetKeyChainPassword,  // A KeyChainPasswordInfo, answered with status.
  PipeOpIsAppActive,          // Answered with one byte, 1 or 0.
  PipeOpGetPdeWindowLevel,    // Answered with the window level.
  PipeOpSetUiPid,             // The program's process id.
  PipeOpNone,                 // Never sent.
};

// Well above the longest message, the record, so a payload cut here still has the wrong length.
inline constexpr std::size_t gc_maxKeptPayload = 64 * 1024;

struct PipeMessage {
  PipeOperation_e type = PipeOpNone;
  std::string payload;

  bool operator==(const PipeMessage&) const = default;
};

// With no padding, so that nothing but the value travels.
template <class Value>
concept PipeValue = std::has_unique_object_representations_v<Value>;

template <PipeValue Value>
std::string_view AsPayload(const Value& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Nothing unless the payload has exactly the value's length.
template <PipeValue Value>
std::optional<Value> FromPayload(std::string_view payload) {
  if (payload.size() != sizeof(Value)) return std::nullopt;
  Value value;
  std::memcpy(static_cast<void*>(&value), payload.data(), sizeof value);
  return value;
}

std::string MakeFrame(std::string_view magic, PipeOperation_e type, std::string_view payload);

// Cuts a stream into messages, however the stream is divided on its way. A header with another
// magic is dropped, and what follows it is taken for the next header. Of an overlong payload, all
// beyond gc_maxKeptPayload is passed over.
class FrameReader {
 public:
  explicit FrameReader(std::string_view magic) : magic_(magic) {}

  // Takes bytes off the front of `bytes` until a message is complete or none are left.
  std::optional<PipeMessage> Next(std::string_view& bytes);

 private:
  // True when a header with the right magic is complete.
  bool ReadHeader(std::string_view& bytes);

  std::string magic_;
  std::string header_;
  std::optional<PipeMessage> message_;  // The one whose payload is being collected.
  std::size_t missing_ = 0;
};
