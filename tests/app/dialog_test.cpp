// The dialog as the mapping between its controls and the model, driven by
// messages only: typing, clicking, a receiver's fix arriving on the chosen
// port, and the port list.
#include "dialog_fixture.h"

#include "res/resource.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> DmsTexts(const CTarnikDlg& d, std::initializer_list<int> ids) {
  std::vector<std::string> texts;
  for (const int id : ids) texts.push_back(Text(d, id));
  return texts;
}

std::vector<std::string> MyDms(const CTarnikDlg& d) {
  return DmsTexts(
      d, {IDC_MY_LON_DEG, IDC_MY_LON_MIN, IDC_MY_LON_SEC, IDC_MY_LAT_DEG, IDC_MY_LAT_MIN, IDC_MY_LAT_SEC});
}

std::vector<std::string> TargetDms(const CTarnikDlg& d) {
  return DmsTexts(d, {IDC_TARGET_LON_DEG, IDC_TARGET_LON_MIN, IDC_TARGET_LON_SEC, IDC_TARGET_LAT_DEG,
                      IDC_TARGET_LAT_MIN, IDC_TARGET_LAT_SEC});
}

bool Checked(const CTarnikDlg& d, int id) { return d.SendDlgItemMessage(id, BM_GETCHECK) == BST_CHECKED; }

TEST(DialogMapping, StartsWithMyQthFromTheProfile) {
  WithDialog([](CTarnikDlg& d) {
    EXPECT_EQ(MyDms(d), std::vector<std::string>(6, "0"));
    EXPECT_EQ(Text(d, IDC_MY_LOCATOR), "JJ00AA");
    EXPECT_TRUE(Checked(d, IDC_MY_WEST) && Checked(d, IDC_MY_SOUTH));
    EXPECT_EQ(TargetDms(d), std::vector<std::string>(6, ""));
    EXPECT_FALSE(Checked(d, IDC_TARGET_EAST) || Checked(d, IDC_TARGET_WEST));
    EXPECT_EQ(Text(d, IDC_DISTANCE), "");
  });
}

TEST(DialogMapping, TypingLocatorsAndNumbersAndClickingHemispheres) {
  WithDialog([](CTarnikDlg& d) {
    Type(d, IDC_MY_LOCATOR, "ko50fk");
    EXPECT_EQ(Text(d, IDC_MY_LOCATOR), "ko50fk");
    EXPECT_EQ(MyDms(d), (std::vector<std::string>{"30", "27", "30", "50", "26", "15"}));
    EXPECT_TRUE(Checked(d, IDC_MY_EAST) && Checked(d, IDC_MY_NORTH));
    EXPECT_EQ(Text(d, IDC_DISTANCE), "");

    Type(d, IDC_TARGET_LOCATOR, "JO50AA");
    EXPECT_EQ(TargetDms(d), (std::vector<std::string>{"10", "2", "30", "50", "1", "15"}));
    EXPECT_NE(Text(d, IDC_DISTANCE), "");
    EXPECT_NE(Text(d, IDC_DIRECTION), "");

    // A number typed keeps its text; the locator follows.
    Type(d, IDC_TARGET_LAT_DEG, "51.5");
    EXPECT_EQ(Text(d, IDC_TARGET_LAT_DEG), "51.5");
    EXPECT_EQ(Text(d, IDC_TARGET_LOCATOR), "JO51AM");

    Click(d, IDC_TARGET_SOUTH);
    EXPECT_TRUE(Checked(d, IDC_TARGET_SOUTH));
    EXPECT_FALSE(Checked(d, IDC_TARGET_NORTH));
    EXPECT_EQ(Text(d, IDC_TARGET_LOCATOR), "JD58AL");

    // No locator: the side's DMS edits and buttons empty, and the path goes.
    Type(d, IDC_MY_LOCATOR, "KO5");
    EXPECT_EQ(MyDms(d), std::vector<std::string>(6, ""));
    EXPECT_FALSE(Checked(d, IDC_MY_EAST) || Checked(d, IDC_MY_WEST));
    EXPECT_EQ(Text(d, IDC_DISTANCE), "");
    EXPECT_EQ(Text(d, IDC_DIRECTION), "");
  });
}

// My QTH typed and not yet written at a tick is written when the session ends.
TEST(DialogMapping, TheEndOfTheSessionWritesWhatIsPending) {
  WithDialog([](CTarnikDlg& d) {
    Type(d, IDC_MY_LOCATOR, "KO50FK");
    char stored[32] = {};
    ::GetPrivateProfileStringA("GPS", "MyLong", "", stored, sizeof stored, App().m_pszProfileName);
    EXPECT_STREQ(stored, "");
    d.SendMessage(WM_ENDSESSION, TRUE, 0);
    ::GetPrivateProfileStringA("GPS", "MyLong", "", stored, sizeof stored, App().m_pszProfileName);
    EXPECT_STREQ(stored, "109650");
  });
}

// The bytes a test makes the receiver send, taken by the reader's thread.
struct SFeed {
  std::mutex lock;
  std::string bytes;
};

class CFeedSource final : public CPortSource {
public:
  explicit CFeedSource(std::shared_ptr<SFeed> feed) : m_pFeed(std::move(feed)) {}
  EPortFailure Connect() override { return EPortFailure::None; }
  void Shut() override {}
  EReceive Receive(CReceiveRing& ring, const CStopSignal& stop) override {
    {
      const std::lock_guard<std::mutex> hold(m_pFeed->lock);
      if (!m_pFeed->bytes.empty()) {
        ring.Store(reinterpret_cast<const std::uint8_t*>(m_pFeed->bytes.data()), m_pFeed->bytes.size());
        m_pFeed->bytes.clear();
        return EReceive::Stored;
      }
    }
    return stop.Wait(5) ? EReceive::Stopped : EReceive::Idle;
  }

private:
  std::shared_ptr<SFeed> m_pFeed;
};

// Sends the bytes and waits, with a generous bound, until the reader holds them.
bool Arrive(CTarnikDlg& d, SFeed& feed, const std::string& bytes) {
  {
    const std::lock_guard<std::mutex> hold(feed.lock);
    feed.bytes += bytes;
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (d.PendingBytes() < static_cast<int>(bytes.size())) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(DialogMapping, AFixArrivingOnTheChosenPort) {
  const auto feed = std::make_shared<SFeed>();
  WithDialog(
      [&](CTarnikDlg& d) {
        ChoosePort(d, 1);
        EXPECT_EQ(d.SendDlgItemMessage(IDC_COM_PORT, CB_GETCURSEL), 1);
        // The choice is stored at once.
        EXPECT_EQ(::GetPrivateProfileIntA("GPS", "Com", -1, App().m_pszProfileName), 1);
        EXPECT_TRUE(::IsWindowEnabled(d.GetDlgItem(IDC_USE_GPS_TARGET)->GetSafeHwnd()));
        ASSERT_TRUE(Arrive(d, *feed,
                           "$GPTXT,first line of the run\r\n"
                           "$GNGGA,235959.00,3345.1200,S,15112.6000,W,1,07,1.0,12.5,M,,M,,*50\r\n"));
        Tick(d);
        EXPECT_EQ(Text(d, IDC_FIX_TEXT), "h=12m   (7 sats)");
        EXPECT_EQ(Text(d, IDC_UTC_TEXT), "UTC: 23:59:59");
        EXPECT_EQ(MyDms(d), (std::vector<std::string>{"151", "12", "36", "33", "45", "7"}));
        EXPECT_TRUE(Checked(d, IDC_MY_WEST) && Checked(d, IDC_MY_SOUTH));
        EXPECT_EQ(Text(d, IDC_MY_LOCATOR), "BF46JF");

        // With "Use GPS target" ticked a waypoint becomes the target.
        Click(d, IDC_USE_GPS_TARGET);
        ASSERT_TRUE(
            Arrive(d, *feed, "$GPRMB,A,0.66,L,003,004,4917.24,N,12309.57,W,001.3,052.5,000.5,V*20\r\n"));
        Tick(d);
        EXPECT_EQ(TargetDms(d), (std::vector<std::string>{"123", "9", "34", "49", "17", "14"}));
        EXPECT_EQ(Text(d, IDC_TARGET_LOCATOR), "CN89KG");
        EXPECT_NE(Text(d, IDC_DISTANCE), "");
      },
      [feed](const std::string&, const SLineSettings&) -> std::unique_ptr<CPortSource> {
        return std::make_unique<CFeedSource>(feed);
      });
}

// None first and chosen; Linux keeps the template's Com1 to Com9, Windows
// lists the ports present.
TEST(DialogMapping, ThePortList) {
  WithDialog([](CTarnikDlg& d) {
#ifndef _WIN32
    EXPECT_EQ(d.SendDlgItemMessage(IDC_COM_PORT, CB_GETCOUNT), 10);
#endif
    EXPECT_EQ(d.SendDlgItemMessage(IDC_COM_PORT, CB_GETCURSEL), 0);
    char none[32] = {};
    d.SendDlgItemMessage(IDC_COM_PORT, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(none));
    EXPECT_STREQ(none, "None");
  });
}

}  // namespace
