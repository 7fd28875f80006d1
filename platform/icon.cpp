#include "platform/icon.h"

CIcon::~CIcon() {
  if (m_hIcon) ::DestroyIcon(m_hIcon);
}

BOOL CIcon::Load(HINSTANCE instance, UINT id, int widthMetric, int heightMetric) {
  if (m_hIcon) ::DestroyIcon(m_hIcon);
  // Not LR_SHARED: a shared icon keeps the size of its first load.
  m_hIcon = static_cast<HICON>(::LoadImageA(instance, MAKEINTRESOURCEA(id), IMAGE_ICON,
                                            ::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric),
                                            LR_DEFAULTCOLOR));
  return m_hIcon != nullptr;
}
