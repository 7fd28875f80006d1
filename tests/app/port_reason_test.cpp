// What the fix line says when the chosen port's reader cannot run at all.
#include "dialog_fixture.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A device that opens, on a thread that cannot make what it waits on.
class CThreadlessSource final : public CPortSource {
public:
  EPortFailure Connect() override { return EPortFailure::None; }
  void Shut() override {}
  EReceive Receive(CReceiveRing&, const CStopSignal& stop) override {
    return stop.Wait(-1) ? EReceive::Stopped : EReceive::Idle;
  }
  bool BeginThread() override { return false; }
};

TEST(PortReason, ReaderThatCannotRunIsAReasonAndTheListReturnsToNone) {
  WithDialog([](CTarnikDlg& d) {
    d.m_Com.SetSourceFactory([](const std::string&, const SLineSettings&) -> std::unique_ptr<CPortSource> {
      return std::make_unique<CThreadlessSource>();
    });
    d.m_ComPort.SetCurSel(1);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COM_PORT, CBN_SELCHANGE),
                  reinterpret_cast<LPARAM>(d.m_ComPort.GetSafeHwnd()));
    EXPECT_EQ(Text(d.m_FixText), "Reader failed");
    EXPECT_EQ(d.m_ComPort.GetCurSel(), 0);
    EXPECT_FALSE(::IsWindowEnabled(d.m_UseGpsTarget.GetSafeHwnd()));
    // The reason stays through the ticks that follow.
    d.SendMessage(WM_TIMER, 1, 0);
    EXPECT_EQ(Text(d.m_FixText), "Reader failed");
  });
}

}  // namespace
