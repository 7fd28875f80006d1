// The main dialog without its window: the position entry, the receiver's
// lines through the interpreter, the status lines and the settings. The
// dialog hands it what the user typed and what the port received, and
// shows the texts it gives back.
#pragma once

#include "app/dialog_settings.h"
#include "app/gps_texts.h"
#include "app/qth_entry.h"
#include "gps/line_cutter.h"
#include "gps/nmea_interpreter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class CTarnikModel {
public:
  explicit CTarnikModel(CSettingsStore& store) : m_Settings(store) {}

  // The settings from the store, then My QTH shown from them.
  void Load() { m_Settings.Load(); }
  void Start() {
    m_Entry.ShowMyQth(m_Settings.MyQth());
    m_bStarted = true;
  }

  const CQthEntry& Entry() const { return m_Entry; }
  CDialogSettings& Settings() { return m_Settings; }
  const CDialogSettings& Settings() const { return m_Settings; }
  CGpsTexts& Lines() { return m_Lines; }
  const CNmeaInterpreter& Gps() const { return m_Gps; }
  const CLineCutter& Cutter() const { return m_Cutter; }

  void TypeDms(ESide side, int field, std::string text) { m_Entry.TypeDms(side, field, std::move(text)); }
  // A locator typed for My QTH shows the fresh fix's lines again.
  void TypeLocator(ESide side, std::string text);
  void ChooseHemisphere(ESide side, bool longitude, int index) {
    m_Entry.ChooseHemisphere(side, longitude, index);
  }

  // One line as the cutter hands it over (any bytes, NUL included); a
  // waypoint becomes the target at once, a fix waits for ShowNewFix.
  void InterpretLine(std::string_view line, bool useTarget);
  // A port opened: its fix lines start afresh, and a line the last port
  // left unfinished is not joined to the new port's first.
  void OpenPort() {
    m_Lines.OpenPort();
    m_Cutter.Clear();
  }
  // The first line of a run is dropped as possibly cut: this spends it.
  void SpendFirstLine() { m_Gps.SpendFirstLine(); }
  // A new fix in My QTH and the fix lines.
  void ShowNewFix();
  // One second: the fix ages, the port's state is noted, the bytes that
  // arrived since the last tick are interpreted and a new fix is shown.
  void Tick(const SReceiverStatus& status, std::string_view received, bool useTarget);

  // The saves with My QTH as the entry has it; each gives the error to say, if any.
  std::optional<std::uint32_t> SavePortAndLanguage() { return m_Settings.SavePortAndLanguage(); }
  std::optional<std::uint32_t> SaveMyQthWhenDue();
  std::uint32_t SaveAll();

private:
  void TakeChanges(const GpsChanges& changes);
  // My QTH as the entry has it, once the entry has shown the stored one.
  void SyncMyQth() {
    if (m_bStarted) m_Settings.SetMyQth(m_Entry.MyQth());
  }

  CDialogSettings m_Settings;
  CQthEntry m_Entry;
  CGpsTexts m_Lines;
  CNmeaInterpreter m_Gps;
  CLineCutter m_Cutter;
  bool m_bStarted = false;
};
