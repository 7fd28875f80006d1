// The reader's stop request: raised once by Close on the window thread and
// waited on by the reader thread, alone or together with a device of its
// source (Native() is what the platform's multiple-object wait takes).
#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

class CStopSignal {
public:
#ifdef _WIN32
  using NativeHandle = HANDLE;
#else
  using NativeHandle = int;
#endif

  CStopSignal();
  ~CStopSignal();
  CStopSignal(const CStopSignal&) = delete;
  CStopSignal& operator=(const CStopSignal&) = delete;

  // False when the platform would not make one.
  bool Valid() const;
  void Raise();
  // True once raised, at once or within nMs (-1: however long it takes).
  bool Wait(int nMs) const;
  // A manual-reset event on Windows, a descriptor readable once raised on POSIX.
  NativeHandle Native() const { return m_hNative; }

private:
  NativeHandle m_hNative;
};
