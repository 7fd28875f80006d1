// The main dialog's position entry: both sides, their stored positions and
// the path texts between them. Texts in, texts out; the path is shown only
// between the positions that both locator texts name.
#pragma once

#include "app/qth_side.h"

#include <optional>
#include <string>

enum class ESide { My, Target };

class CQthEntry {
public:
  const CQthSide& Side(ESide side) const { return side == ESide::My ? m_My : m_Target; }
  Position MyQth() const { return m_MyQth; }
  // Nothing until a target is first entered: no path is ever computed from a
  // position that was never set.
  std::optional<Position> TargetQth() const { return m_TargetQth; }
  const std::string& Distance() const { return m_strDistance; }
  const std::string& Direction() const { return m_strDirection; }

  // A DMS edit typed: the side's locator follows, and the position with it
  // while the texts give one (else it stays).
  void TypeDms(ESide side, int field, std::string text);
  // A locator typed: its centre is the side's position, shown in the DMS
  // texts, and the locator text stays as typed; no locator empties the DMS.
  void TypeLocator(ESide side, std::string text);
  void ChooseHemisphere(ESide side, bool longitude, int index);
  // My QTH from the receiver or the profile: shown in the DMS texts and read
  // back from them, as if typed (whole seconds).
  void ShowMyQth(Position position);
  // The receiver's waypoint as the target, its hemisphere judged on the
  // unrounded value; read back from the DMS texts as if typed.
  void ShowGpsTarget(Position position);

private:
  CQthSide& Editable(ESide side) { return side == ESide::My ? m_My : m_Target; }
  void Store(ESide side, Position position);
  void ReadDms(ESide side);
  // The path if the other side's locator text holds a locator, else none.
  void ShowPathUnless(ESide side);
  void ShowPath();
  void ClearResults();

  CQthSide m_My;
  CQthSide m_Target;
  Position m_MyQth{};
  std::optional<Position> m_TargetQth;
  std::string m_strDistance;
  std::string m_strDirection;
};
