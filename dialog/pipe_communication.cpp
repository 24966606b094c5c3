#include "dialog/pipe_communication.h"

#include <poll.h>

#include <climits>
#include <iterator>
#include <utility>

#include "dialog/drop_exceptions.h"
#include "platform/file_descriptor.h"

namespace {

bool WaitForRoom(int writableEnd, int exitWatch) {
  pollfd watched[] = {{writableEnd, POLLOUT, 0}, {exitWatch, POLLIN, 0}};
  platform::RetryOnInterrupt([&] { return poll(watched, std::size(watched), -1); });
  return watched[0].revents != 0;
}

}  // namespace

PipeCommunication::PipeCommunication(std::string_view name, PipeOperationHandler& handler,
                                     int writableEnd, int exitWatch)
    : magic_(name),
      handler_(handler),
      writableEnd_(writableEnd),
      exitWatch_(exitWatch),
      reader_(name) {}

void PipeCommunication::dataAvailable(std::string_view bytes) {
  while (auto message = reader_.Next(bytes)) {
    if (DeliverAsAnswer(*message)) continue;
    DropExceptions([&] { handler_.handlePipeOperation(message->type, message->payload); });
  }
}

std::string PipeCommunication::createPipeCommunicationData(PipeOperation_e type,
                                                           std::string_view payload) const {
  return MakeFrame(magic_, type, payload);
}

bool PipeCommunication::writeToPipe(PipeOperation_e type, std::string_view payload) {
  const std::lock_guard writing(pipeLock_);
  if (const std::lock_guard lock(stateLock_); !valid_) return false;

  // A pipe that reports room takes PIPE_BUF bytes without blocking.
  const std::string frame = createPipeCommunicationData(type, payload);
  for (std::size_t done = 0; done < frame.size(); done += PIPE_BUF) {
    if (!WaitForRoom(writableEnd_, exitWatch_) ||
        !platform::WriteAll(writableEnd_, std::string_view(frame).substr(done, PIPE_BUF)))
      return false;
  }
  return true;
}

// The pipe is not held during the wait: the reader must stay free to answer the program's own
// requests, or it would never come to the answer behind them.
std::optional<std::string> PipeCommunication::writeToPipeAndWaitForAnswer(
    PipeOperation_e type, std::string_view payload) {
  const std::lock_guard oneRequest(requestLock_);
  std::unique_lock lock(stateLock_);
  dataTypeForReturn_ = type;
  lock.unlock();

  const bool written = writeToPipe(type, payload);

  lock.lock();
  if (written) pipeCondition_.wait(lock, [&] { return returnBuffer_ || !valid_; });
  dataTypeForReturn_ = PipeOpNone;
  return std::exchange(returnBuffer_, std::nullopt);
}

void PipeCommunication::invalidate() {
  const std::lock_guard lock(stateLock_);
  valid_ = false;
  pipeCondition_.notify_all();
}

bool PipeCommunication::DeliverAsAnswer(PipeMessage& message) {
  const std::lock_guard lock(stateLock_);
  if (dataTypeForReturn_ == PipeOpNone || message.type != dataTypeForReturn_) return false;
  dataTypeForReturn_ = PipeOpNone;
  returnBuffer_ = std::move(message.payload);
  pipeCondition_.notify_all();
  return true;
}
