/*
 * Sends messages and notifications into two command targets whose maps are chained, and checks
 * which handler answers, what arguments it gets and what result comes back. The void handlers
 * leave a line of text in calls, so the choice and the order of handlers can be compared as
 * strings. The derived map is built on top of the base map, so a message without a derived entry
 * can still be answered by the base class. Whole messages go in through DispatchMapped, while the
 * notification table calls OnCmdMsg with an id and a code.
 */
#include "platform/message_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kPrivateMessage = WM_USER + 5;

class BaseTarget : public CCmdTarget {
public:
  void OnPaint() { calls.push_back("base paint"); }
  void OnBaseCommand() { calls.push_back("base command"); }

  std::vector<std::string> calls;

protected:
  const MessageMap* GetMessageMap() const override {
    // A function-local static: the map is built at the first call, and the pointer returned stays
    // valid for all later ones.
    static const MessageMap map{CCmdTarget::GetMessageMap(),
                                {
                                    MapPaint(&BaseTarget::OnPaint),
                                    MapCommand(7, &BaseTarget::OnBaseCommand),
                                }};
    return &map;
  }
};

class DerivedTarget : public BaseTarget {
public:
  void OnPaint() { calls.push_back("paint"); }
  void OnSysCommand(UINT id, LPARAM lParam) {
    calls.push_back("syscommand " + std::to_string(id) + " " + std::to_string(lParam));
  }
  void OnTimer(UINT_PTR id) { calls.push_back("timer " + std::to_string(id)); }
  // An invented handle value that is not used as a cursor; it only has to come back unchanged as
  // the message result.
  HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(static_cast<UINT_PTR>(0x5150)); }
  // Weighs the parameters differently so that a swap shows: 3 and 4 give 304, while 4 and 3 would
  // give 403.
  LRESULT OnPrivate(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) * 100 + lParam; }
  void OnChangeDms() { calls.push_back("dms"); }
  void OnHemisphere() { calls.push_back("hemisphere"); }
  void OnSelchange() { calls.push_back("selchange"); }
  void OnButton(UINT id) { calls.push_back("button " + std::to_string(id)); }

protected:
  const MessageMap* GetMessageMap() const override {
    // The qualified call fetches the parent's map. An unqualified one would enter this override
    // again while its static is still being initialised.
    static const MessageMap map{BaseTarget::GetMessageMap(),
                                {
                                    MapSysCommand(&DerivedTarget::OnSysCommand),
                                    MapPaint(&DerivedTarget::OnPaint),
                                    MapQueryDragIcon(&DerivedTarget::OnQueryDragIcon),
                                    MapTimer(&DerivedTarget::OnTimer),
                                    MapMessage(kPrivateMessage, &DerivedTarget::OnPrivate),
                                    MapNotifyIds(EN_CHANGE, {1000, 1008, 1022}, &DerivedTarget::OnChangeDms),
                                    MapNotifyRange(BN_CLICKED, 1005, 1009, &DerivedTarget::OnHemisphere),
                                    MapNotify(CBN_SELCHANGE, 1015, &DerivedTarget::OnSelchange),
                                    MapNotifyIds(BN_CLICKED, {1011, 1014}, &DerivedTarget::OnButton),
                                }};
    return &map;
  }
};

LRESULT Dispatch(CCmdTarget& target, UINT message, WPARAM wParam, LPARAM lParam, BOOL expected = TRUE) {
  // No handler here returns -7, so a result that was never written stands out. The check for 0
  // after WM_SYSCOMMAND relies on this: a void handler must still set the result.
  LRESULT result = -7;
  EXPECT_EQ(target.DispatchMapped(message, wParam, lParam, &result), expected) << message;
  return result;
}

}  // namespace

TEST(MessageMapTest, DerivedEntriesComeFirstAndTheBaseMapStillAnswers) {
  DerivedTarget target;
  Dispatch(target, WM_PAINT, 0, 0);
  // Id 7 has an entry only in the base map, so the search has to go on past the derived one.
  Dispatch(target, WM_COMMAND, MAKEWPARAM(7, 0), 0);
  Dispatch(target, WM_CLOSE, 0, 0, FALSE);
  EXPECT_EQ(target.calls, (std::vector<std::string>{"paint", "base command"}));

  BaseTarget base;
  Dispatch(base, WM_PAINT, 0, 0);
  // WM_TIMER is mapped in DerivedTarget only, so a plain base target must report it as unhandled.
  Dispatch(base, WM_TIMER, 1, 0, FALSE);
  EXPECT_EQ(base.calls, (std::vector<std::string>{"base paint"}));
}

TEST(MessageMapTest, HandlersGetTheirParametersAndGiveTheirResults) {
  DerivedTarget target;
  EXPECT_EQ(Dispatch(target, WM_SYSCOMMAND, 0xF060, 0x1234), 0);
  Dispatch(target, WM_TIMER, 1, 0);
  EXPECT_EQ(Dispatch(target, WM_QUERYDRAGICON, 0, 0), 0x5150);
  EXPECT_EQ(Dispatch(target, kPrivateMessage, 3, 4), 304);
  // The same numbers in decimal: 0xF060 is 61536 and 0x1234 is 4660.
  EXPECT_EQ(target.calls, (std::vector<std::string>{"syscommand 61536 4660", "timer 1"}));
}

TEST(MessageMapTest, NotificationsMatchTheirCodeAndTheirIds) {
  struct Case {
    WORD code;
    WORD id;
    const char* handler;  // null: no entry matches
  };
  // The misses sit next to the hits. Id 1001 lies between the listed 1000 and 1008, so a list must
  // not act as a range; 1004 and 1010 lie just outside the range 1005 to 1009, whose ends both
  // count; 1015 and 1011 with EN_CHANGE have a mapped id but the wrong code.
  const Case cases[] = {
      {EN_CHANGE, 1000, "dms"},          {EN_CHANGE, 1008, "dms"},
      {EN_CHANGE, 1022, "dms"},          {EN_CHANGE, 1001, nullptr},
      {EN_CHANGE, 1015, nullptr},        {CBN_SELCHANGE, 1015, "selchange"},
      {CBN_SELCHANGE, 1000, nullptr},    {BN_CLICKED, 1004, nullptr},
      {BN_CLICKED, 1005, "hemisphere"},  {BN_CLICKED, 1009, "hemisphere"},
      {BN_CLICKED, 1010, nullptr},       {EN_UPDATE, 1000, nullptr},
      {BN_CLICKED, 1011, "button 1011"}, {BN_CLICKED, 1014, "button 1014"},
      {BN_CLICKED, 1012, nullptr},       {EN_CHANGE, 1011, nullptr},
  };
  for (const Case& c : cases) {
    // A new target for each case, so calls starts empty.
    DerivedTarget target;
    const BOOL handled = target.OnCmdMsg(c.id, c.code);
    EXPECT_EQ(handled, c.handler != nullptr) << c.code << " " << c.id;
    if (c.handler) {
      EXPECT_EQ(target.calls, std::vector<std::string>{c.handler}) << c.id;
    }
  }
}
