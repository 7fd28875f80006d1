/*
 * Keeps beside each setting the value last read from or written to the store, and writes a setting
 * only when the two differ. Load fills both copies; the saving methods try their writes together
 * and reduce the results to one error. The two methods used while the dialog runs pass that error
 * through Said and so share one remembered failure, while SaveAll returns it directly. Port names
 * and the WSJT-X entries keep no copy here and go to the store on each call.
 */
#include "app/dialog_settings.h"

#include <initializer_list>

namespace {

constexpr const char* kWsjtxSection = "WSJT-X";
constexpr const char* kSendEntry = "Send";
constexpr const char* kAddressEntry = "Address";
constexpr const char* kDefaultAddress = "127.0.0.1:2237";

// The first failure of several writes made together.
std::uint32_t FirstError(std::initializer_list<std::uint32_t> errors) {
  // The caller's braced list has run all its writes before this loop starts, so a failed write
  // does not stop the ones after it.
  for (const std::uint32_t error : errors)
    if (error != 0) return error;
  return 0;
}

std::string PortEntryName(int port) { return "COM" + std::to_string(port); }

}  // namespace

void CDialogSettings::Load() {
  Read(m_Russian);
  Read(m_Port);
  Read(m_MyLong);
  Read(m_MyLat);
}

void CDialogSettings::Read(SStored<int>& setting) {
  setting.value = m_Store.ReadInt(setting.section, setting.entry, 0);
  // A missing entry counts as stored 0, so the default is not written until the value changes.
  setting.stored = setting.value;
}

void CDialogSettings::Read(SStored<double>& setting) {
  setting.value = m_Store.ReadReal(setting.section, setting.entry, 0.0);
  setting.stored = setting.value;
}

std::uint32_t CDialogSettings::Save(SStored<int>& setting) {
  if (setting.stored == setting.value) return 0;
  const std::uint32_t error = m_Store.WriteInt(setting.section, setting.entry, setting.value);
  // After a failure the copies still differ, so the next save tries this value again.
  if (error == 0) setting.stored = setting.value;
  return error;
}

std::uint32_t CDialogSettings::Save(SStored<double>& setting) {
  if (setting.stored == setting.value) return 0;
  const std::uint32_t error = m_Store.WriteReal(setting.section, setting.entry, setting.value);
  if (error == 0) setting.stored = setting.value;
  return error;
}

std::optional<std::uint32_t> CDialogSettings::Said(std::uint32_t error) {
  const std::uint32_t said = m_nSaidError;
  m_nSaidError = error;
  // Results 5, 5, 0, 5 in turn give 5, nothing, nothing, 5: the success between resets the memory.
  if (error == 0 || error == said) return std::nullopt;
  return error;
}

std::optional<std::uint32_t> CDialogSettings::SavePortAndLanguage() {
  return Said(FirstError({Save(m_Russian), Save(m_Port)}));
}

std::optional<std::uint32_t> CDialogSettings::SaveMyQthWhenDue() {
  // The count starts full, so the first change is written at once. After a write, failed or not,
  // it restarts at 0 and the fifth call is the next that can write.
  if (m_nQthSaveTicks < kQthSavePeriod) ++m_nQthSaveTicks;
  const bool changed = m_MyLat.stored != m_MyLat.value || m_MyLong.stored != m_MyLong.value;
  if (m_nQthSaveTicks < kQthSavePeriod || !changed) return std::nullopt;
  m_nQthSaveTicks = 0;
  return Said(FirstError({Save(m_MyLat), Save(m_MyLong)}));
}

std::uint32_t CDialogSettings::SaveAll() {
  return FirstError({Save(m_Russian), Save(m_Port), Save(m_MyLat), Save(m_MyLong)});
}

std::string CDialogSettings::PortEntry(int port) {
  return m_Store.ReadText("Ports", PortEntryName(port).c_str(), "");
}

bool CDialogSettings::WritePortEntry(int port, const std::string& name) {
  return m_Store.WriteText("Ports", PortEntryName(port).c_str(), name) == 0;
}

bool CDialogSettings::WsjtxSend() { return m_Store.ReadInt(kWsjtxSection, kSendEntry, 0) != 0; }

std::string CDialogSettings::WsjtxAddress() {
  return m_Store.ReadText(kWsjtxSection, kAddressEntry, kDefaultAddress);
}

void CDialogSettings::WriteWsjtx(bool send) {
  m_Store.WriteInt(kWsjtxSection, kSendEntry, send ? 1 : 0);
  m_Store.WriteText(kWsjtxSection, kAddressEntry, WsjtxAddress());
}
