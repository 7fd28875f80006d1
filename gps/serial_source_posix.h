// A terminal device as a reader's source, opened exclusively at the given
// line settings; reopened by the same path after it has gone away.
#pragma once

#include "gps/polled_source_posix.h"

#include <string>

class CSerialSource final : public CPolledSource {
public:
  CSerialSource(std::string strPath, const SLineSettings& line);
  ~CSerialSource() override;

  EPortFailure Connect() override;
  void Shut() override;
  int Descriptor() const override { return m_hDevice; }
  bool Service(short nRevents, CReceiveRing& ring) override;
  int GatherPauseMs() const override;
  void Quiesce() override;

private:
  std::string m_strPath;
  SLineSettings m_Line;
  int m_hDevice = -1;
  bool m_bExclusive = false;
};

// The reason for an errno of open(), flock() or ioctl(TIOCEXCL).
namespace tarnik::gps {
EPortFailure FailureOfErrno(int nErrno);
}  // namespace tarnik::gps
