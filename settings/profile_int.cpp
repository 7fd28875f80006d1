/*
 * Keeps an integer together with the value last known to be in the profile, and writes only when
 * the two differ.
 */
#include "settings/profile_int.h"

#include "platform/winapp.h"

CProfileInt::~CProfileInt() { Save(); }

void CProfileInt::SetEntry(LPCSTR section, LPCSTR entry) {
  m_strSection = section;
  m_strEntry = entry;
  m_nStored.reset();
}

void CProfileInt::Read(int defaultValue) {
  CWinApp* const app = AfxGetApp();
  m_nValue = app ? app->GetProfileInt(m_strSection, m_strEntry, defaultValue) : defaultValue;
  // A default counts as stored too, so it is not written until the value changes.
  m_nStored = m_nValue;
}

bool CProfileInt::IsChanged() const {
  return !m_strSection.IsEmpty() && !m_strEntry.IsEmpty() && m_nStored != m_nValue;
}

DWORD CProfileInt::Save() {
  CWinApp* const app = AfxGetApp();
  if (!app || !IsChanged()) return ERROR_SUCCESS;
  ::SetLastError(ERROR_SUCCESS);
  if (!app->WriteProfileInt(m_strSection, m_strEntry, m_nValue)) {
    const DWORD error = ::GetLastError();
    // A failure without an error code must not look like success.
    return error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT;
  }
  m_nStored = m_nValue;
  return ERROR_SUCCESS;
}
