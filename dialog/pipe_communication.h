// The channel between the panel and one run of the settings program.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "dialog/pipe_frames.h"

class PipeOperationHandler {
 public:
  virtual void handlePipeOperation(PipeOperation_e type, std::string_view payload) = 0;

 protected:
  ~PipeOperationHandler() = default;
};

// Owns neither the handler nor any descriptor. One thread reads; any thread may write.
class PipeCommunication {
 public:
  // `exitWatch` becomes readable when the program has ended. A write then stops waiting for room,
  // which would never come if the program has left its input to a child of its own.
  PipeCommunication(std::string_view name, PipeOperationHandler& handler, int writableEnd,
                    int exitWatch = -1);

  // Takes the next bytes of the program's output and hands on each message that they complete.
  // What the handler throws is dropped.
  void dataAvailable(std::string_view bytes);

  std::string createPipeCommunicationData(PipeOperation_e type, std::string_view payload) const;

  // Waits while the pipe is full. False when the frame could not be written whole.
  bool writeToPipe(PipeOperation_e type, std::string_view payload);

  // Gives the payload of the next message of the same type, which the handler does not see; nothing
  // when the write fails or the channel is invalidated. Not for the thread that reads.
  std::optional<std::string> writeToPipeAndWaitForAnswer(PipeOperation_e type,
                                                         std::string_view payload);

  // Ends all writing. Reading goes on.
  void invalidate();

 private:
  bool DeliverAsAnswer(PipeMessage& message);

  const std::string magic_;
  PipeOperationHandler& handler_;
  const int writableEnd_;
  const int exitWatch_;
  FrameReader reader_;

  std::mutex requestLock_;  // One request waits for its answer at a time.
  std::mutex pipeLock_;     // Keeps each frame whole.

  std::mutex stateLock_;  // Guards what follows.
  std::condition_variable pipeCondition_;
  bool valid_ = true;
  PipeOperation_e dataTypeForReturn_ = PipeOpNone;
  std::optional<std::string> returnBuffer_;
};
