// The plug-in lives in someone else's application, which none of its failures may bring down.
#pragma once

// What `call` returns or, should it throw, the empty value of that type: false, null, nothing.
template <class Call>
auto DropExceptions(Call call) noexcept {
  try {
    return call();
  } catch (...) {
    return decltype(call())();
  }
}
