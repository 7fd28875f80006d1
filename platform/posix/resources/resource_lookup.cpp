// The executable's resources: registered once at start-up from the embedded
// .res file, found by type, name and language.
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <vector>

#include "text/codepage_utf.h"
#include "kernel/kernel_module.h"
#include "resources/resource_file.h"

namespace {

using tarnik::resource::ResourceEntry;
using tarnik::resource::ResourceFile;
using tarnik::resource::ResourceId;

constexpr WORD kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

// Every file ever registered stays alive, so that handles into it stay valid;
// lookups use the newest.
class ResourceRegistry {
public:
  // Built on the first call, so registration works even from another file's static initializer.
  static ResourceRegistry& Instance() {
    static ResourceRegistry registry;
    return registry;
  }

  void Register(const void* bytes, std::size_t size) {
    // The copy and the parse happen before the lock is taken; only the append needs it.
    auto file = std::make_unique<ResourceFile>(bytes, size);
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_files.push_back(std::move(file));
  }

  // The pointer outlives the lock: files are not removed, and growth of the vector moves the
  // unique_ptrs, not the ResourceFile objects they own.
  const ResourceFile* Current() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_files.empty() ? nullptr : m_files.back().get();
  }

  // Searches all files, not just the newest, because a caller may still hold data from an earlier
  // one.
  WORD LanguageOfData(const void* data) const {
    const auto at = reinterpret_cast<std::uintptr_t>(data);
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& file : m_files)
      for (const ResourceEntry& entry : file->Entries()) {
        const auto begin = reinterpret_cast<std::uintptr_t>(entry.data);
        // Half-open range: with 16 bytes, begin + 15 matches and begin + 16 does not. An entry of
        // size 0 matches no address.
        if (at >= begin && at < begin + entry.size) return entry.language;
      }
    return 0;
  }

  // A handle is the address of a ResourceEntry. It is compared with the entries of each file and
  // returned only on a match, without being dereferenced here.
  const ResourceEntry* Validate(HRSRC handle) const {
    const auto* entry = reinterpret_cast<const ResourceEntry*>(handle);
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& file : m_files) {
      if (file->Owns(entry)) return entry;
    }
    return nullptr;
  }

private:
  mutable std::mutex m_mutex;
  std::vector<std::unique_ptr<ResourceFile>> m_files;
};

// An integer resource, "#123" (an ordinal in text form, as on Windows) or a name.
ResourceId RequestedId(LPCSTR id) {
  ResourceId result;
  if (IS_INTRESOURCE(id)) {
    result.ordinal = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(id));
    return result;
  }
  if (id[0] == '#' && id[1] != '\0') {
    unsigned long value = 0;
    const char* p = id + 1;
    // Stopping once value exceeds 0xFFFF prevents overflow on long digit strings. "#123" becomes
    // ordinal 123; "#70000" and "#12a" fail the test below and are looked up as names, with the
    // '#' included.
    while (*p >= '0' && *p <= '9' && value <= 0xFFFF)
      value = value * 10 + static_cast<unsigned long>(*p++ - '0');
    if (*p == '\0' && value <= 0xFFFF) {
      result.ordinal = static_cast<WORD>(value);
      return result;
    }
  }
  result.isOrdinal = false;
  result.text = tarnik::codepage::ToUtf16(id);
  return result;
}

// An ordinal and a string do not match even if they look alike: the name "123" is different from
// ordinal 123.
bool Matches(const ResourceId& stored, const ResourceId& wanted) {
  if (stored.isOrdinal != wanted.isOrdinal) return false;
  if (stored.isOrdinal) return stored.ordinal == wanted.ordinal;
  return tarnik::codepage::EqualsIgnoreCase(stored.text, wanted.text);
}

// The candidates in the order a neutral request tries them: the user's
// language, English, then whatever comes first.
const ResourceEntry* PickLanguage(const std::vector<const ResourceEntry*>& candidates, WORD language) {
  for (const ResourceEntry* entry : candidates) {
    if (entry->language == language) return entry;
  }
  // A request for a specific language gets an exact match or nothing. Asking for UK English when
  // only US English is stored returns null, as the sublanguage counts too.
  if (PRIMARYLANGID(language) != LANG_NEUTRAL) return nullptr;
  for (const WORD fallback : {GetUserDefaultUILanguage(), kEnglish}) {
    for (const ResourceEntry* entry : candidates) {
      if (entry->language == fallback) return entry;
    }
  }
  return candidates.front();
}

// Sets no error code itself; LoadResource and SizeofResource turn null into ERROR_INVALID_HANDLE.
const ResourceEntry* ValidEntry(HMODULE module, HRSRC resource) {
  if (!tarnik::kernel::IsExecutableModule(module) || resource == nullptr) return nullptr;
  return ResourceRegistry::Instance().Validate(resource);
}

}  // namespace

WORD tarnik::resource::LanguageOfResourceData(const void* data) {
  return ResourceRegistry::Instance().LanguageOfData(data);
}

// Each call adds another file, even for the same bytes, and from then on FindResourceExA searches
// that one alone.
void RegisterModuleResources(const void* resFile, std::size_t size) {
  ResourceRegistry::Instance().Register(resFile, size);
}

HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language) {
  if (!tarnik::kernel::IsExecutableModule(module)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // Null would pass IS_INTRESOURCE and be taken for ordinal 0, so it is refused before RequestedId
  // sees it.
  if (type == nullptr || name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const ResourceFile* file = ResourceRegistry::Instance().Current();
  if (file == nullptr) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  const ResourceId wantedType = RequestedId(type);
  const ResourceId wantedName = RequestedId(name);
  // Remembers whether the type matched at all, which decides between the "name not found" and
  // "type not found" errors.
  bool typeFound = false;
  std::vector<const ResourceEntry*> candidates;
  for (const ResourceEntry& entry : file->Entries()) {
    if (!Matches(entry.type, wantedType)) continue;
    typeFound = true;
    if (Matches(entry.name, wantedName)) candidates.push_back(&entry);
  }
  if (candidates.empty()) {
    SetLastError(typeFound ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
  }
  const ResourceEntry* found = PickLanguage(candidates, language);
  if (found == nullptr) {
    SetLastError(ERROR_RESOURCE_LANG_NOT_FOUND);
    return nullptr;
  }
  // The handle is the entry's own address, which stays valid because the registry keeps the file;
  // Validate recognises it later.
  return reinterpret_cast<HRSRC>(const_cast<ResourceEntry*>(found));
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
  // The two functions take type and name in opposite order, so the arguments are swapped here.
  return FindResourceExA(module, type, name, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  const ResourceEntry* entry = ValidEntry(module, resource);
  if (entry == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // Points straight into the file's copy of the bytes, with no allocation. LockResource passes the
  // same pointer on, which is what lets LanguageOfResourceData trace it back to an entry.
  return const_cast<BYTE*>(entry->data);
}

LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  const ResourceEntry* entry = ValidEntry(module, resource);
  if (entry == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    // An empty resource also has size 0, so the result alone does not tell failure from emptiness.
    return 0;
  }
  return entry->size;
}
