#include "settings/profile_setting.h"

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

CString RealText(double value) {
  const CNumericConventions conventions;
  CString text;
  text.Format("%g", value);
  return text;
}

// A write the profile refused, with the system's reason where it gave one.
DWORD WriteResult(BOOL written) {
  if (written) return ERROR_SUCCESS;
  const DWORD error = ::GetLastError();
  return error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT;
}

}  // namespace

template <>
int ProfileFormat<int>::Read(LPCSTR section, LPCSTR entry, int defaultValue) {
  CWinApp* const app = AfxGetApp();
  return app ? app->GetProfileInt(section, entry, defaultValue) : defaultValue;
}

template <>
DWORD ProfileFormat<int>::Write(LPCSTR section, LPCSTR entry, int value) {
  CWinApp* const app = AfxGetApp();
  if (!app) return ERROR_SUCCESS;
  ::SetLastError(ERROR_SUCCESS);
  return WriteResult(app->WriteProfileInt(section, entry, value));
}

// The default text is read back under "C", so it is written under "C".
template <>
double ProfileFormat<double>::Read(LPCSTR section, LPCSTR entry, double defaultValue) {
  const CString defaultText = RealText(defaultValue);
  const CNumericConventions conventions;
  CWinApp* const app = AfxGetApp();
  const CString text = app ? app->GetProfileString(section, entry, defaultText) : defaultText;
  return std::atof(text);
}

template <>
DWORD ProfileFormat<double>::Write(LPCSTR section, LPCSTR entry, double value) {
  CWinApp* const app = AfxGetApp();
  if (!app) return ERROR_SUCCESS;
  const CString text = RealText(value);
  ::SetLastError(ERROR_SUCCESS);
  return WriteResult(app->WriteProfileString(section, entry, text));
}
