// The settings program's requests to read and to store a password in the user's keychain.
#pragma once

#include <string_view>

#include "utility/mv_keychain.h"

// A short request is filled up with zeros and a long one is cut. One with an unterminated text is
// refused without asking the keychain.
KeyChainPasswordInfo AnswerGetPassword(std::string_view request);
KeyChainPasswordInfo AnswerSetPassword(std::string_view request);
