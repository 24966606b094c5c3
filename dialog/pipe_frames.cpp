#include "dialog/pipe_frames.h"

#include <utility>

namespace {

struct TypeAndLength {
  PipeOperation_e type;
  std::uint32_t length;
};

std::string_view TakeUpTo(std::size_t count, std::string_view& bytes) {
  const std::string_view taken = bytes.substr(0, count);
  bytes.remove_prefix(taken.size());
  return taken;
}

}  // namespace

std::string MakeFrame(std::string_view magic, PipeOperation_e type, std::string_view payload) {
  const TypeAndLength fields{type, static_cast<std::uint32_t>(payload.size())};
  std::string frame(magic);
  frame += AsPayload(fields);
  frame += payload;
  return frame;
}

std::optional<PipeMessage> FrameReader::Next(std::string_view& bytes) {
  while (!message_ && !ReadHeader(bytes))
    if (bytes.empty()) return std::nullopt;

  const std::string_view arrived = TakeUpTo(missing_, bytes);
  missing_ -= arrived.size();
  message_->payload += arrived.substr(0, gc_maxKeptPayload - message_->payload.size());
  if (missing_ > 0) return std::nullopt;
  return std::exchange(message_, std::nullopt);
}

bool FrameReader::ReadHeader(std::string_view& bytes) {
  const std::size_t size = magic_.size() + sizeof(TypeAndLength);
  header_ += TakeUpTo(size - header_.size(), bytes);
  if (header_.size() < size) return false;

  if (header_.starts_with(magic_)) {
    const auto fields = FromPayload<TypeAndLength>(std::string_view(header_).substr(magic_.size()));
    message_.emplace().type = fields->type;
    missing_ = fields->length;
  }
  header_.clear();
  return message_.has_value();
}
