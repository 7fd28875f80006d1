// The main dialog's settings and when they are written: the port and the
// language as they change, My QTH at most every few ticks, everything
// pending at the end, and each value only when it differs from what was
// last read or written, so that two copies of the program keep each
// other's changes. A failed write is to be said once, until a write
// succeeds or fails otherwise.
#pragma once

#include "app/settings_store.h"
#include "locator/arc_seconds.h"

#include <cstdint>
#include <optional>
#include <string>

class CDialogSettings {
public:
  // Ticks between two writes of My QTH: a moving receiver writes it at most that often.
  static constexpr int kQthSavePeriod = 5;

  explicit CDialogSettings(CSettingsStore& store) : m_Store(store) {}

  // The language flag, the port number and My QTH; missing entries read 0.
  void Load();

  bool Russian() const { return m_Russian.value != 0; }
  void SetRussian(bool russian) { m_Russian.value = russian ? 1 : 0; }
  // 0 for none, else the number of the port list's item.
  int Port() const { return m_Port.value; }
  void SetPort(int port) { m_Port.value = port; }
  Position MyQth() const { return {m_MyLong.value, m_MyLat.value}; }
  void SetMyQth(Position position) {
    m_MyLong.value = position.lon;
    m_MyLat.value = position.lat;
  }

  // Each returns the error to say now, if any.
  std::optional<std::uint32_t> SavePortAndLanguage();
  // Once a tick.
  std::optional<std::uint32_t> SaveMyQthWhenDue();
  // Language, port, My QTH's latitude and longitude, in this order; the
  // first failure (0: none). Nothing is said: the screen may be gone.
  std::uint32_t SaveAll();

  // Entries written as they change, straight to the store: what a port
  // number opens ([Ports] COMn, empty when none), and WSJT-X's.
  std::string PortEntry(int port);
  bool WritePortEntry(int port, const std::string& name);
  bool WsjtxSend();
  std::string WsjtxAddress();
  // The entry's state, and the address, so that the profile shows where to change it.
  void WriteWsjtx(bool send);

private:
  template <typename T>
  struct SStored {
    const char* section;
    const char* entry;
    T value{};
    // Unknown until read or written: such a value is always written.
    std::optional<T> stored;
  };

  void Read(SStored<int>& setting);
  void Read(SStored<double>& setting);
  std::uint32_t Save(SStored<int>& setting);
  std::uint32_t Save(SStored<double>& setting);
  std::optional<std::uint32_t> Said(std::uint32_t error);

  CSettingsStore& m_Store;
  SStored<int> m_Russian{"Interface", "Language", 0, std::nullopt};
  SStored<int> m_Port{"GPS", "Com", 0, std::nullopt};
  SStored<double> m_MyLong{"GPS", "MyLong", 0.0, std::nullopt};
  SStored<double> m_MyLat{"GPS", "MyLat", 0.0, std::nullopt};
  int m_nQthSaveTicks = kQthSavePeriod;
  // The failed write's error last said; 0 after a write that succeeded.
  std::uint32_t m_nSaidError = 0;
};
