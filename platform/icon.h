// CIcon: an icon loaded at one size, destroyed with its owner.
#pragma once

#include "platform/win32.h"

class CIcon {
public:
  CIcon() = default;
  ~CIcon();
  CIcon(const CIcon&) = delete;
  CIcon& operator=(const CIcon&) = delete;

  // The icon resource id at the size of the two system metrics, for example
  // SM_CXSMICON and SM_CYSMICON; false when the resource is missing.
  BOOL Load(HINSTANCE instance, UINT id, int widthMetric, int heightMetric);
  operator HICON() const { return m_hIcon; }

private:
  HICON m_hIcon = nullptr;
};
