// The requests of the settings program that the peer must answer.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/peer_connection.h"

struct Question {
  std::string_view request;
  const char* peerMethod;
  // Stands in for a reply that does not come, and gives the type that a real one must have.
  platform::Values (*defaultReply)();
  // Turns the peer's reply into the settings program's answer.
  platform::Values (*toAnswer)(platform::Values reply);
  std::chrono::milliseconds limit = platform::PeerConnection::sc_noLimit;
};

// Null for a request that needs no reply from the peer.
const Question* FindQuestion(std::string_view request);
