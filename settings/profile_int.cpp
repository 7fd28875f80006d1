/*
 * Ties an integer to a profile entry, read on request with a default and written back on
 * destruction.
 */
#include "settings/profile_int.h"

#include "platform/winapp.h"

CProfileInt::~CProfileInt() {
  CWinApp* const app = AfxGetApp();
  // While either name is empty, as before SetEntry, nothing is written.
  if (app && !m_strSection.IsEmpty() && !m_strEntry.IsEmpty()) {
    app->WriteProfileInt(m_strSection, m_strEntry, m_nValue);
  }
}

void CProfileInt::SetEntry(LPCSTR section, LPCSTR entry) {
  m_strSection = section;
  m_strEntry = entry;
}

void CProfileInt::Read(int defaultValue) {
  CWinApp* const app = AfxGetApp();
  m_nValue = app ? app->GetProfileInt(m_strSection, m_strEntry, defaultValue) : defaultValue;
}
