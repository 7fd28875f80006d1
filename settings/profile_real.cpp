#include "settings/profile_real.h"

#include "platform/winapp.h"

#include <clocale>
#include <cstdlib>

namespace {

// The profile's reals always use a full stop; afterwards the numbers of the
// program follow the user's conventions (not whatever was in force before).
class CNumericConventions {
public:
  CNumericConventions() { std::setlocale(LC_NUMERIC, "C"); }
  ~CNumericConventions() { std::setlocale(LC_NUMERIC, ""); }
  CNumericConventions(const CNumericConventions&) = delete;
  CNumericConventions& operator=(const CNumericConventions&) = delete;
};

}  // namespace

CProfileReal::~CProfileReal() { Save(); }

void CProfileReal::SetEntry(LPCSTR section, LPCSTR entry) {
  m_strSection = section;
  m_strEntry = entry;
  m_dStored.reset();
}

void CProfileReal::Read(double defaultValue) {
  // The default text is read back under "C", so it is written under "C".
  CString text;
  {
    const CNumericConventions conventions;
    text.Format("%g", defaultValue);
  }
  Read(text);
}

void CProfileReal::Read(LPCSTR defaultText) {
  const CNumericConventions conventions;
  CWinApp* const app = AfxGetApp();
  const CString text =
      app ? app->GetProfileString(m_strSection, m_strEntry, defaultText) : CString(defaultText);
  m_dValue = std::atof(text);
  m_dStored = m_dValue;
}

DWORD CProfileReal::Write() {
  CWinApp* const app = AfxGetApp();
  if (!app) return ERROR_SUCCESS;
  CString text;
  {
    const CNumericConventions conventions;
    text.Format("%g", m_dValue);
  }
  ::SetLastError(ERROR_SUCCESS);
  if (!app->WriteProfileString(m_strSection, m_strEntry, text)) {
    const DWORD error = ::GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT;
  }
  m_dStored = m_dValue;
  return ERROR_SUCCESS;
}

bool CProfileReal::IsChanged() const {
  return !m_strSection.IsEmpty() && !m_strEntry.IsEmpty() && m_dStored != m_dValue;
}

DWORD CProfileReal::Save() { return IsChanged() ? Write() : ERROR_SUCCESS; }
