/*
 * Turns the receiver's state into queued line writes, which TakeWrites hands over. TakeChanges
 * only notes a fix, and ShowFix formats it later. Two flags remember whether "No data" or a
 * failure reason stands on the fix line, so that NoteReceiving clears a message once and does not
 * repeat it at each tick.
 */
#include "app/gps_texts.h"

#include "res/resource.h"

#include <cstdio>

namespace {

// A receiver at 4800 baud sends every second: five silent ticks mean that
// nothing is coming.
constexpr int kNoDataTicks = 5;

unsigned FailureText(EPortFailure failure) {
  switch (failure) {
    case EPortFailure::InUse:
#ifdef _WIN32
      return IDS_PORT_IN_USE;
#else
      return IDS_PORT_IN_USE_GPSD;
#endif
    case EPortFailure::NoPermission:
      return IDS_PORT_NO_PERMISSION;
    case EPortFailure::NoDevice:
      return IDS_PORT_NO_DEVICE;
    case EPortFailure::NoThread:
      return IDS_PORT_NO_THREAD;
    default:
      return IDS_PORT_FAILED;
  }
}

}  // namespace

void CGpsTexts::Write(EStatusLine line, unsigned id, std::string text) {
  m_Writes.push_back({line, id, std::move(text)});
}

std::vector<SLineWrite> CGpsTexts::TakeWrites() {
  std::vector<SLineWrite> writes;
  // The swap leaves the queue empty, so each write is handed over once, in the order it was
  // queued.
  writes.swap(m_Writes);
  return writes;
}

void CGpsTexts::TakeChanges(const GpsChanges& changes, const CGpsState& state) {
  // Copied even without a new fix, so that ShowFix learns when the last one has gone stale.
  m_nFixAge = state.m_nFixAge;
  if (changes.bFix) {
    m_dAltitude = state.m_dAltitude;
    m_nSats = state.m_nSatsInUse;
    m_strUtc = state.m_strUtc;
    m_bNewFix = true;
  }
  if (changes.bStaleText) {
    Write(EStatusLine::Fix, 0, "only " + std::to_string(state.m_nSatsHeard) + " sats");
    // A missing device's reason comes back over it at this tick.
    m_bReasonShown = false;
  }
}

void CGpsTexts::ShowFix() {
  // Cleared before the age test, so a fix that is no longer fresh does not stay marked as new.
  m_bNewFix = false;
  if (m_nFixAge == 0) return;
  // A corrupt altitude may run to hundreds of digits.
  const char* const format = "h=%.0fm   (%i sats)";
  // The first call only measures. An altitude of 123.4 with 7 satellites gives "h=123m   (7
  // sats)", 17 characters; the second call also writes the terminator, hence size + 1.
  std::string fix(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, m_dAltitude, m_nSats)), '\0');
  std::snprintf(fix.data(), fix.size() + 1, format, m_dAltitude, m_nSats);
  Write(EStatusLine::Fix, 0, std::move(fix));
  Write(EStatusLine::Utc, 0, m_strUtc);
}

void CGpsTexts::ChoosePort() {
  Write(EStatusLine::Fix, 0, "");
  Write(EStatusLine::Utc, 0, "");
  // With the flag down, the same failure is written again for the new choice.
  m_bReasonShown = false;
}

void CGpsTexts::OpenPort() {
  m_nQuietTicks = 0;
  m_bNoDataShown = false;
  m_bReasonShown = false;
}

void CGpsTexts::ShowPortFailure(EPortFailure failure) {
  Write(EStatusLine::Fix, FailureText(failure), "");
  m_bReasonShown = true;
  m_eShownFailure = failure;
}

void CGpsTexts::NoteReceiving(const SReceiverStatus& status) {
  if (!status.chosen) return;
  if (status.pending > 0) {
    m_nQuietTicks = 0;
    // Written only over a message, so a fix already on the line is left alone while bytes keep
    // coming.
    if (m_bNoDataShown || m_bReasonShown) Write(EStatusLine::Fix, 0, "");
    m_bNoDataShown = false;
    m_bReasonShown = false;
    return;
  }
  if (!status.connected) {
    m_nQuietTicks = 0;
    m_bNoDataShown = false;
    if (status.failure != EPortFailure::None && (!m_bReasonShown || status.failure != m_eShownFailure))
      ShowPortFailure(status.failure);
    return;
  }
  // Connected but still silent: the old reason no longer holds, and the count towards "No data"
  // begins.
  if (m_bReasonShown) {
    Write(EStatusLine::Fix, 0, "");
    m_bReasonShown = false;
  }
  // Equality, not "at least": the text is written at the fifth silent tick and not at the sixth,
  // until bytes or a lost connection reset the count.
  if (++m_nQuietTicks == kNoDataTicks) {
    Write(EStatusLine::Fix, IDS_PORT_NO_DATA, "");
    m_bNoDataShown = true;
  }
}
