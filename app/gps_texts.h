// What the main dialog's fix and UTC lines say about the receiver: the
// fresh fix's height and satellites, the satellites heard once it is stale,
// and why the chosen port gives nothing. Each say is a write of the line,
// taken by the dialog in order.
#pragma once

#include "gps/nmea_interpreter.h"
#include "gps/port_failure.h"

#include <string>
#include <vector>

enum class EStatusLine { Fix, Utc };

// A line's new text: the resource string `id` in the dialog's language
// (none when 0), followed by `text`.
struct SLineWrite {
  EStatusLine line;
  unsigned id;
  std::string text;
  friend bool operator==(const SLineWrite& a, const SLineWrite& b) {
    return a.line == b.line && a.id == b.id && a.text == b.text;
  }
};

// The chosen port's reader as one tick finds it, before its bytes are drained.
struct SReceiverStatus {
  bool chosen = false;
  int pending = 0;
  bool connected = false;
  EPortFailure failure = EPortFailure::None;
};

class CGpsTexts {
public:
  // The interpreter's changes; a fix is noted, to be shown by ShowFix.
  void TakeChanges(const GpsChanges& changes, const CGpsState& state);
  // The fix lines while the last fix is fresh.
  void ShowFix();
  // A new port choice empties both lines.
  void ChoosePort();
  // A port just opened starts counting its silence anew.
  void OpenPort();
  void ShowPortFailure(EPortFailure failure);
  // Each tick with a port chosen, before the drain: the first bytes clear a
  // reason or "No data"; a missing device says why; five silent ticks say
  // "No data".
  void NoteReceiving(const SReceiverStatus& status);

  bool NewFix() const { return m_bNewFix; }
  std::vector<SLineWrite> TakeWrites();

private:
  void Write(EStatusLine line, unsigned id, std::string text);

  double m_dAltitude = 0.0;
  int m_nSats = 0;
  std::string m_strUtc;
  int m_nFixAge = 0;
  bool m_bNewFix = false;

  int m_nQuietTicks = 0;
  bool m_bNoDataShown = false;
  bool m_bReasonShown = false;
  EPortFailure m_eShownFailure = EPortFailure::None;

  std::vector<SLineWrite> m_Writes;
};
