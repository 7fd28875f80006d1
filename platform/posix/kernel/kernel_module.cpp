/*
 * Presents the running executable as the single module of the process: one fixed address serves as
 * its handle, and its path is read from the /proc/self/exe link on each request. GetModuleHandleA
 * compares base names against that path, while GetModuleFileNameA accepts null or the one handle
 * and copies the path out. Both report failure through SetLastError.
 */
#include "kernel/kernel_module.h"

#include <unistd.h>

#include <algorithm>
#include <initializer_list>
#include <cstring>
#include <string_view>
#include <vector>

#include "text/codepage_utf.h"

namespace tarnik::kernel {
namespace {

// Its address is the module handle; nothing is stored in it.
const char g_moduleAnchor = 0;

}  // namespace

HMODULE ExecutableModule() { return reinterpret_cast<HMODULE>(const_cast<char*>(&g_moduleAnchor)); }

bool IsExecutableModule(HMODULE module) { return module == nullptr || module == ExecutableModule(); }

// readlink neither terminates its result nor reports a cut, so a result that fills the buffer
// counts as truncated: 256 bytes into 256 means a retry with 512. Empty means the link could not
// be read.
std::string ExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buffer.size())
      return std::string(buffer.data(), static_cast<std::size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace tarnik::kernel

namespace {

// "Tarnik.exe", "tarnik" and "TARNIK.EXE" all name the same program.
std::string_view ModuleBaseName(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  for (const std::string_view ext : {".exe", ".dll"}) {
    // The strict comparison keeps a bare ".exe" from becoming an empty name.
    if (name.size() > ext.size() &&
        tarnik::codepage::EqualsIgnoreCaseUtf8(name.substr(name.size() - ext.size()), ext)) {
      return name.substr(0, name.size() - ext.size());
    }
  }
  return name;
}

}  // namespace

HMODULE GetModuleHandleA(LPCSTR moduleName) {
  using namespace tarnik;
  if (moduleName == nullptr) return kernel::ExecutableModule();
  const std::string path = kernel::ExecutablePath();
  if (!path.empty() && codepage::EqualsIgnoreCaseUtf8(ModuleBaseName(moduleName), ModuleBaseName(path))) {
    return kernel::ExecutableModule();
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

DWORD GetModuleFileNameA(HMODULE module, LPSTR fileName, DWORD size) {
  using namespace tarnik;
  if (!kernel::IsExecutableModule(module)) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  const std::string path = kernel::ExecutablePath();
  if (path.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  if (size == 0 || fileName == nullptr) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // Too small a buffer gets the truncated, terminated path and the full size
  // as result, as since Windows Vista.
  if (path.size() >= size) {
    // With size 5, "/opt/tarnik" leaves "/opt" plus the terminator, and the result is 5.
    std::memcpy(fileName, path.data(), size - 1);
    fileName[size - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(fileName, path.c_str(), path.size() + 1);
  return static_cast<DWORD>(path.size());
}
