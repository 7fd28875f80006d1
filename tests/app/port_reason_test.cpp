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
  WithDialog(
      [](CTarnikDlg& d) {
        ChoosePort(d, 1);
        EXPECT_EQ(Text(d, IDC_FIX_TEXT), "Reader failed");
        EXPECT_EQ(d.SendDlgItemMessage(IDC_COM_PORT, CB_GETCURSEL), 0);
        EXPECT_FALSE(::IsWindowEnabled(d.GetDlgItem(IDC_USE_GPS_TARGET)->GetSafeHwnd()));
        // The reason stays through the ticks that follow.
        Tick(d);
        EXPECT_EQ(Text(d, IDC_FIX_TEXT), "Reader failed");
      },
      [](const std::string&, const SLineSettings&) -> std::unique_ptr<CPortSource> {
        return std::make_unique<CThreadlessSource>();
      });
}

}  // namespace
