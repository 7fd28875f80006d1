#include "app/tarnik_model.h"

void CTarnikModel::TypeLocator(ESide side, std::string text) {
  m_Entry.TypeLocator(side, std::move(text));
  if (side == ESide::My && m_Entry.Side(ESide::My).HoldsValidLocator()) m_Lines.ShowFix();
}

void CTarnikModel::InterpretLine(std::string_view line, bool useTarget) {
  TakeChanges(m_Gps.InterpretLine(line, useTarget));
}

void CTarnikModel::TakeChanges(const GpsChanges& changes) {
  const CGpsState& state = m_Gps.State();
  m_Lines.TakeChanges(changes, state);
  if (changes.bTarget) m_Entry.ShowGpsTarget({state.m_dTargetLong, state.m_dTargetLat});
}

void CTarnikModel::ShowNewFix() {
  const CGpsState& state = m_Gps.State();
  m_Entry.ShowMyQth({state.m_dLong, state.m_dLat});
  m_Lines.ShowFix();
}

void CTarnikModel::Tick(const SReceiverStatus& status, std::string_view received, bool useTarget) {
  // The fix ages before this second's lines can renew it; without a port
  // the satellites heard are no news.
  GpsChanges aged = m_Gps.Tick();
  if (!status.chosen) aged.bStaleText = false;
  TakeChanges(aged);
  // After the fix has aged, so that a silent port's "No data" is what stays.
  m_Lines.NoteReceiving(status);
  // A line the tick cuts off waits in the cutter for the next one.
  if (status.chosen) m_Cutter.Cut(received, [&](std::string_view line) { InterpretLine(line, useTarget); });
  if (m_Lines.NewFix()) ShowNewFix();
}

std::optional<std::uint32_t> CTarnikModel::SaveMyQthWhenDue() {
  SyncMyQth();
  return m_Settings.SaveMyQthWhenDue();
}

std::uint32_t CTarnikModel::SaveAll() {
  SyncMyQth();
  return m_Settings.SaveAll();
}
