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

CProfileReal::~CProfileReal() {
  if (!m_strSection.IsEmpty() && !m_strEntry.IsEmpty()) Write();
}

void CProfileReal::SetEntry(LPCSTR section, LPCSTR entry) {
  m_strSection = section;
  m_strEntry = entry;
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
}

void CProfileReal::Write() {
  const CNumericConventions conventions;
  CString text;
  text.Format("%g", m_dValue);
  if (CWinApp* const app = AfxGetApp()) app->WriteProfileString(m_strSection, m_strEntry, text);
}
