// A program on the console entry point whose InitInstance fails.
#include "platform/winapp.h"

#include <cstdio>

namespace {

class EntryApp : public CWinApp {
public:
  BOOL InitInstance() override {
    std::printf("InitInstance profile=%s exe=%s\n", m_pszProfileName.GetString(), m_pszExeName.GetString());
    return FALSE;
  }
  int ExitInstance() override {
    std::printf("ExitInstance\n");
    return 0;
  }
  int Run() override {
    std::printf("Run\n");
    return 1;
  }
};

EntryApp theApp;

}  // namespace
