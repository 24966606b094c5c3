// The driver's lock, which the thread that holds it may enter again. A section needs no code to run
// at load, so a global one is ready before anything can enter it.
#pragma once

#include <mutex>

using MvCriticalSection = std::recursive_mutex;
using MvCriticalSectionLocker = std::lock_guard<MvCriticalSection>;
