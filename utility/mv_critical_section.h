// The driver's lock, which the thread that holds it may enter again. A section needs no code to run
// at load, so a global one is ready before anything can enter it.
#pragma once

#include <mutex>

class MvCriticalSection {
 public:
  // A thread must leave as often as it has entered.
  void Enter() { mutex_.lock(); }
  void Leave() { mutex_.unlock(); }

 private:
  std::recursive_mutex mutex_;
};

class MvCriticalSectionLocker {
 public:
  explicit MvCriticalSectionLocker(MvCriticalSection& section) : section_(section) {
    section_.Enter();
  }
  ~MvCriticalSectionLocker() { section_.Leave(); }

  MvCriticalSectionLocker(const MvCriticalSectionLocker&) = delete;
  MvCriticalSectionLocker& operator=(const MvCriticalSectionLocker&) = delete;

 private:
  MvCriticalSection& section_;
};
