// The program's resources as FindResourceExA finds them by type, name and
// language, natively and under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "resource.h"

#ifndef _WIN32
#include <fstream>
#include <iterator>
#endif

namespace {

// Finds resources by type, name and language and checks their raw bytes, read through small
// helpers that decode little-endian fields at fixed offsets. The first tests look at the program's
// own resources. Those outside Windows go on to change state that the whole process shares: the
// locale environment, and the resource bytes registered for the module. Each puts that state back,
// because other tests rely on it.
constexpr WORD kEnglish = 1033;
constexpr WORD kRussian = 1049;
const LPCSTR kDlgInit = MAKEINTRESOURCEA(240);

// A view of a resource's bytes, which it does not own or free.
struct Blob {
  const BYTE* data;
  DWORD size;
};

// Gives nullopt only when the resource is not found or not loaded. An empty resource gives a Blob
// of size 0, so missing and empty stay apart.
std::optional<Blob> Load(LPCSTR type, LPCSTR name, WORD language) {
  HRSRC found = FindResourceExA(nullptr, type, name, language);
  if (found == nullptr) return std::nullopt;
  HGLOBAL loaded = LoadResource(nullptr, found);
  if (loaded == nullptr) return std::nullopt;
  return Blob{static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(nullptr, found)};
}

std::optional<Blob> Load(LPCSTR type, WORD name, WORD language) {
  return Load(type, MAKEINTRESOURCEA(name), language);
}

// Built byte by byte, so p needs no alignment: the bytes 03 04 give 0x0403. Records that follow a
// text can start at odd offsets.
WORD Word(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
DWORD Dword(const BYTE* p) { return Word(p) | (static_cast<DWORD>(Word(p + 2)) << 16); }

// The control count of a DLGTEMPLATE or, after its signature, a DLGTEMPLATEEX.
int ControlCount(const Blob& dialog) {
  // The extended form has a version, the 0xFFFF mark, a help id and two styles before the count, 2
  // + 2 + 4 + 4 + 4 = 16 bytes. The plain form has just the two styles, 8 bytes.
  const bool extended = Word(dialog.data) == 1 && Word(dialog.data + 2) == 0xFFFF;
  return Word(dialog.data + (extended ? 16 : 8));
}

// A block holds 16 strings, each a 16-bit length and then that many UTF-16 units with no
// terminator. Entries have no index, so the earlier ones are stepped over: a string of 3 units
// takes 2 + 2 * 3 = 8 bytes. The position must be 0 to 15.
std::u16string StringTableEntry(const Blob& block, int position) {
  const BYTE* p = block.data;
  for (int i = 0; i < position; ++i) p += 2 + 2 * Word(p);
  std::u16string text;
  for (WORD i = 0, n = Word(p); i < n; ++i) text.push_back(static_cast<char16_t>(Word(p + 2 + 2 * i)));
  return text;
}

TEST(Resources, DialogTemplatesInBothLanguages) {
  struct Case {
    WORD id;
    WORD language;
    int controls;
    bool extended;
  };
  // The counts are fixed for each language, 49 controls in English and 48 in Russian for the main
  // dialog, so a control added to one template changes only that row.
  for (const Case& c :
       {Case{IDD_ABOUTBOX, kEnglish, 4, false}, Case{IDD_ABOUTBOX, kRussian, 4, false},
        Case{IDD_TARNIK_DIALOG, kEnglish, 49, true}, Case{IDD_TARNIK_DIALOG, kRussian, 48, true}}) {
    SCOPED_TRACE(testing::Message() << "dialog " << c.id << " language " << c.language);
    const auto dialog = Load(RT_DIALOG, c.id, c.language);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Word(dialog->data + 2) == 0xFFFF, c.extended);
    EXPECT_EQ(ControlCount(*dialog), c.controls);
  }
}

TEST(Resources, PortListsAreExactlyTheDialogInitialisationBytes) {
  struct Case {
    WORD language;
    DWORD size;
    const char* first;
  };
  // The sizes follow from the texts. A record is 8 bytes and the text with its terminator: "None"
  // takes 13, the nine "ComN" 9 * 13 = 117, and the closing zero 2, in all 132. With "-" the first
  // record takes 10, which gives 129.
  for (const Case& c : {Case{kEnglish, 132, "None"}, Case{kRussian, 129, "-"}}) {
    SCOPED_TRACE(testing::Message() << "language " << c.language);
    const auto init = Load(kDlgInit, IDD_TARNIK_DIALOG, c.language);
    ASSERT_TRUE(init);
    ASSERT_EQ(init->size, c.size);
    std::vector<std::string> items;
    DWORD at = 0;
    while (at + 2 <= init->size && Word(init->data + at) != 0) {
      ASSERT_LE(at + 8, init->size);
      EXPECT_EQ(Word(init->data + at), IDC_COM_PORT);
      EXPECT_EQ(Word(init->data + at + 2), 0x0403);
      const DWORD length = Dword(init->data + at + 4);
      // This and the next check must come before the last byte of the text is read: a length of 0
      // would point back into the record's header.
      ASSERT_LE(at + 8 + length, init->size);
      ASSERT_GT(length, 0u);
      EXPECT_EQ(init->data[at + 8 + length - 1], 0) << "text counts its terminator";
      items.emplace_back(reinterpret_cast<const char*>(init->data + at + 8));
      at += 8 + length;
    }
    EXPECT_EQ(at + 2, init->size) << "a 16-bit zero ends the records";
    std::vector<std::string> expected{c.first};
    for (int n = 1; n <= 9; ++n) expected.push_back("Com" + std::to_string(n));
    EXPECT_EQ(items, expected);
  }
  EXPECT_FALSE(Load(kDlgInit, IDD_ABOUTBOX, kEnglish));
  EXPECT_FALSE(Load(kDlgInit, IDD_ABOUTBOX, kRussian));
}

TEST(Resources, StringTableBlockSevenInBothLanguages) {
  struct Case {
    WORD language;
    std::u16string about;
    std::u16string russian;
  };
  for (const Case& c : {Case{kEnglish, u"&About Tarnik...", u"Russian"},
                        Case{kRussian, u"О программе Tarnik...", u"Русский"}}) {
    SCOPED_TRACE(testing::Message() << "language " << c.language);
    // String id n lies in block n / 16 + 1 at position n % 16, so ids 96 to 111 make up block 7.
    const auto block = Load(RT_STRING, (IDS_ABOUTBOX >> 4) + 1, c.language);
    ASSERT_TRUE(block);
    for (int position = 0; position < 16; ++position) {
      const int id = 96 + position;
      const std::u16string expected = id == IDS_ABOUTBOX ? c.about : id == IDS_RUSSIAN ? c.russian : u"";
      EXPECT_TRUE(StringTableEntry(*block, position) == expected) << "string " << id;
    }
  }
}

TEST(Resources, IconGroupHasSixImagesOf32BitsWithAlpha) {
  const auto group = Load(RT_GROUP_ICON, IDR_MAINFRAME, kEnglish);
  ASSERT_TRUE(group);
  // The group starts with 6 bytes that end in the count, and entries of 14 bytes follow: entry 2
  // begins at 6 + 14 * 2 = 34.
  const int count = Word(group->data + 4);
  std::vector<int> sizes;
  for (int i = 0; i < count; ++i) {
    const BYTE* entry = group->data + 6 + 14 * i;
    // The width is a single byte, in which 256 is stored as 0.
    const int size = entry[0] ? entry[0] : 256;
    EXPECT_EQ(Word(entry + 6), 32) << "bits per pixel";
    // The entry ends in the ordinal of a separate RT_ICON resource that holds the image.
    const auto image = Load(RT_ICON, Word(entry + 12), kEnglish);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size, Dword(entry + 8));
    if (size == 256) {
      // The PNG signature begins 89 50 4E 47, which reads as this number in little-endian order.
      EXPECT_EQ(Dword(image->data), 0x474E5089u) << "the large image as PNG";
    } else {
      EXPECT_EQ(Dword(image->data), 40u) << "a BITMAPINFOHEADER with an AND mask below the colours";
      // The header's height counts the colour rows and the mask rows together, so a 32 pixel icon
      // says 64.
      EXPECT_EQ(static_cast<int>(Dword(image->data + 8)), 2 * size);
      EXPECT_EQ(Word(image->data + 14), 32);
    }
    sizes.push_back(size);
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 48, 256}));
}

TEST(Resources, NeutralLanguagesResolveToTheUsersOrEnglish) {
  // Dropping the sublanguage lets any regional variant of Russian choose the Russian resources.
  const WORD expected = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? kRussian : kEnglish;
  const HRSRC wanted = FindResourceExA(nullptr, RT_DIALOG, MAKEINTRESOURCEA(IDD_TARNIK_DIALOG), expected);
  ASSERT_NE(wanted, nullptr);
  // All three have primary language 0; their sublanguages stand for the user's default, the
  // system's default and neutral.
  for (const WORD neutral : {WORD{0x0400}, WORD{0x0800}, WORD{0}}) {
    EXPECT_EQ(FindResourceExA(nullptr, RT_DIALOG, MAKEINTRESOURCEA(IDD_TARNIK_DIALOG), neutral), wanted)
        << "language " << neutral;
  }
  // FindResourceA takes the name before the type, the reverse of FindResourceExA.
  EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(IDD_TARNIK_DIALOG), RT_DIALOG), wanted);
  // The icon exists in English only, and every request finds it.
  EXPECT_NE(FindResourceExA(nullptr, RT_GROUP_ICON, MAKEINTRESOURCEA(IDR_MAINFRAME), 0x0400), nullptr);
}

TEST(Resources, MissingTypeNameOrLanguageGivesNull) {
  struct Case {
    LPCSTR type;
    WORD name;
    WORD language;
    DWORD error;
  };
  // The search goes by type, then name, then language, and the error tells at which step it
  // stopped. A neutral language does not change the error for a missing name.
  for (const Case& c : {Case{RT_MENU, IDD_ABOUTBOX, kEnglish, ERROR_RESOURCE_TYPE_NOT_FOUND},
                        Case{RT_DIALOG, 101, kEnglish, ERROR_RESOURCE_NAME_NOT_FOUND},
                        Case{RT_DIALOG, 101, 0x0400, ERROR_RESOURCE_NAME_NOT_FOUND},
                        Case{RT_STRING, 1, kRussian, ERROR_RESOURCE_NAME_NOT_FOUND},
                        Case{RT_DIALOG, IDD_ABOUTBOX, 1031, ERROR_RESOURCE_LANG_NOT_FOUND}}) {
    SCOPED_TRACE(testing::Message() << "name " << c.name << " language " << c.language);
    // Cleared so that the code left by the case before cannot pass for this one's.
    SetLastError(0);
    EXPECT_EQ(FindResourceExA(nullptr, c.type, MAKEINTRESOURCEA(c.name), c.language), nullptr);
    EXPECT_EQ(GetLastError(), c.error);
  }
}

TEST(Resources, ModuleIsTheExecutable) {
  const HMODULE self = GetModuleHandleA(nullptr);
  ASSERT_NE(self, nullptr);
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(self, path, MAX_PATH);
  ASSERT_GT(length, 0u);
  EXPECT_EQ(std::strlen(path), length);
  EXPECT_NE(std::strstr(path, "resources_test"), nullptr) << path;
  // A short buffer gets a prefix, and the buffer's size as result.
  char shortPath[4] = {};
  EXPECT_EQ(GetModuleFileNameA(self, shortPath, sizeof shortPath), sizeof shortPath);
  EXPECT_EQ(FindResourceExA(self, RT_DIALOG, MAKEINTRESOURCEA(IDD_ABOUTBOX), kEnglish),
            FindResourceExA(nullptr, RT_DIALOG, MAKEINTRESOURCEA(IDD_ABOUTBOX), kEnglish));
}

#ifndef _WIN32

// What the locale environment says decides the neutral lookups.
TEST(ResourcesLinux, NeutralLanguageFollowsTheLocaleEnvironment) {
  // The values are copied because setenv and unsetenv may invalidate what getenv returned.
  // Afterwards the pointers serve only to tell a variable that was unset from one that was empty.
  const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
  const std::string savedValues[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "",
                                      saved[2] ? saved[2] : ""};
  const auto dialog = [](WORD language) {
    return FindResourceExA(nullptr, RT_DIALOG, MAKEINTRESOURCEA(IDD_TARNIK_DIALOG), language);
  };
  struct Case {
    const char* lcAll;
    const char* lang;
    WORD expected;
  };
  // LC_ALL outranks LANG, so ru_UA over en_US gives Russian. An empty LC_ALL counts as unset and
  // leaves the choice to LANG, and a language without resources, such as German, gives English.
  for (const Case& c : {Case{nullptr, "C", kEnglish}, Case{nullptr, "ru_RU.UTF-8", kRussian},
                        Case{nullptr, "de_DE.UTF-8", kEnglish}, Case{"ru_UA.UTF-8", "en_US.UTF-8", kRussian},
                        Case{"", "ru_RU.UTF-8", kRussian}, Case{nullptr, nullptr, kEnglish}}) {
    SCOPED_TRACE(testing::Message() << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
                                    << " LANG=" << (c.lang ? c.lang : "(unset)"));
    // LC_MESSAGES would otherwise come between the two variables under test.
    unsetenv("LC_MESSAGES");
    c.lcAll ? setenv("LC_ALL", c.lcAll, 1) : unsetenv("LC_ALL");
    c.lang ? setenv("LANG", c.lang, 1) : unsetenv("LANG");
    EXPECT_EQ(GetUserDefaultUILanguage(), c.expected);
    EXPECT_EQ(dialog(0x0400), dialog(c.expected));
    EXPECT_EQ(dialog(0x0800), dialog(c.expected));
  }
  const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (int i = 0; i < 3; ++i) saved[i] ? setenv(names[i], savedValues[i].c_str(), 1) : unsetenv(names[i]);
}

// Damaged resource files handed to the module: the program's own file
// comes back afterwards.
class DamagedResources : public testing::Test {
protected:
  // Runs after each test of the fixture, even a failed one. The last lookup confirms that the
  // program's own resources are found again before other tests need them.
  void TearDown() override {
    std::ifstream file(TARNIK_RES_FILE, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    RegisterModuleResources(bytes.data(), bytes.size());
    ASSERT_NE(FindResourceExA(nullptr, RT_DIALOG, MAKEINTRESOURCEA(IDD_TARNIK_DIALOG), kRussian), nullptr);
  }
};

// A .res file as windres writes one: the empty record, then each resource.
class ResBuilder {
public:
  // The empty record fills ends[0], so the resource from the nth Add has its end in ends[n].
  ResBuilder() { Record(0, {}, 0, {}); }

  // name: an ordinal, or a string when text is given.
  ResBuilder& Add(WORD type, WORD ordinal, const std::u16string& text, WORD language,
                  const std::string& data) {
    Record(type, text, ordinal, std::vector<BYTE>(data.begin(), data.end()), language);
    return *this;
  }
  std::vector<BYTE> bytes;
  std::vector<std::size_t> ends;  // where each resource's data ends

private:
  void Put16(std::vector<BYTE>& out, WORD v) {
    out.push_back(static_cast<BYTE>(v));
    out.push_back(static_cast<BYTE>(v >> 8));
  }
  void Put32(std::vector<BYTE>& out, DWORD v) {
    Put16(out, static_cast<WORD>(v));
    Put16(out, static_cast<WORD>(v >> 16));
  }
  void Record(WORD type, const std::u16string& text, WORD ordinal, const std::vector<BYTE>& data,
              WORD language = 0) {
    // The header is built apart because its size is written in front of it, and that size depends
    // on the name.
    std::vector<BYTE> header;
    Put16(header, 0xFFFF);
    Put16(header, type);
    if (text.empty()) {
      Put16(header, 0xFFFF);
      Put16(header, ordinal);
    } else {
      for (const char16_t c : text) Put16(header, c);
      Put16(header, 0);
    }
    while (header.size() % 4 != 0) header.push_back(0);
    Put32(header, 0);
    Put16(header, 0x1030);
    Put16(header, language);
    Put32(header, 0);
    Put32(header, 0);
    Put32(bytes, static_cast<DWORD>(data.size()));
    // The header size includes the two size fields themselves: with an ordinal name it is 24 + 8 =
    // 32, with the name NAMED 32 + 8 = 40.
    Put32(bytes, static_cast<DWORD>(header.size() + 8));
    bytes.insert(bytes.end(), header.begin(), header.end());
    bytes.insert(bytes.end(), data.begin(), data.end());
    // Taken before the padding, since a resource is complete once its last data byte is there.
    ends.push_back(bytes.size());
    while (bytes.size() % 4 != 0) bytes.push_back(0);
  }
};

// Copies by size and not up to a zero, so the text needs no terminator and outlives the next
// registration.
std::optional<std::string> Text(LPCSTR type, LPCSTR name, WORD language) {
  const auto blob = Load(type, name, language);
  if (!blob) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(blob->data), blob->size);
}

TEST_F(DamagedResources, EveryCutKeepsTheRecordsBeforeIt) {
  ResBuilder res;
  res.Add(5, 100, u"", kEnglish, "first")
      .Add(5, 0, u"NAMED", kRussian, "second!")
      .Add(10, 7, u"", kEnglish, "")
      .Add(6, 7, u"", kEnglish, "the last one");
  const std::vector<BYTE> full = res.bytes;
  for (std::size_t cut = 0; cut <= full.size(); ++cut) {
    SCOPED_TRACE(testing::Message() << "cut at " << cut << " of " << full.size());
    // A vector of exactly cut bytes, so a read past the cut leaves the buffer instead of finding
    // the rest of the file.
    const std::vector<BYTE> prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
    RegisterModuleResources(prefix.data(), prefix.size());
    const auto expected = [&](int record, const char* data) {
      // The first resource has its header at 32 to 63 and its data at 64 to 68, so ends[1] is 69:
      // a cut at 68 loses it, and a cut at 69 keeps it although the padding is gone.
      return cut >= res.ends[record] ? std::optional<std::string>(data) : std::nullopt;
    };
    EXPECT_EQ(Text(RT_DIALOG, MAKEINTRESOURCEA(100), kEnglish), expected(1, "first"));
    EXPECT_EQ(Text(RT_DIALOG, "named", kRussian), expected(2, "second!")) << "string names ignore case";
    EXPECT_EQ(Text(RT_RCDATA, MAKEINTRESOURCEA(7), kEnglish), expected(3, ""));
    EXPECT_EQ(Text(RT_STRING, MAKEINTRESOURCEA(7), kEnglish), expected(4, "the last one"));
  }
  RegisterModuleResources(full.data(), full.size());
  EXPECT_EQ(Text(RT_DIALOG, "#100", kEnglish), "first") << "#n names an ordinal";
  EXPECT_FALSE(Text(RT_DIALOG, "NAMED", kEnglish)) << "no fallback for a specific language";
}

TEST_F(DamagedResources, MalformedRecordsEndTheParse) {
  ResBuilder res;
  res.Add(5, 100, u"", kEnglish, "kept").Add(5, 101, u"", kEnglish, "lost");
  // Rounds the end up to a multiple of 4, where the next record starts; an end of 69 would give
  // 72.
  const std::size_t second = (res.ends[1] + 3) / 4 * 4;
  const auto withDword = [&](std::size_t at, DWORD value) {
    std::vector<BYTE> bytes = res.bytes;
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<BYTE>(value >> (8 * i));
    return bytes;
  };
  std::vector<BYTE> unterminated = res.bytes;  // a string name running past its header
  // Covers the second record from its name at +12 to the end of its header at +32. The first unit
  // turns from 0xFFFF into 0xFF58, so the name reads as a string, and no unit in the range is left
  // zero to end it.
  for (std::size_t i = second + 12; i < second + 32; i += 2) unterminated[i] = 'X';
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
  };
  // Each case spoils only the second record, so the first must still be found. The huge data size
  // is one that wraps in 32 bits: the data starts at 68 + 32 = 100, and 100 + 0xFFFFFFF0 comes out
  // as 84, inside the file. A header of 16 bytes has room for sizes, type and name but not for the
  // fields after them.
  for (const Case& c : {Case{"data size past the end", withDword(second, 0xFFFFFFF0u)},
                        Case{"header size past the end", withDword(second + 4, 0x7FFFFFFFu)},
                        Case{"header too small", withDword(second + 4, 4)},
                        Case{"header smaller than its fields", withDword(second + 4, 16)},
                        Case{"name without terminator", unterminated}}) {
    SCOPED_TRACE(c.what);
    RegisterModuleResources(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(Text(RT_DIALOG, MAKEINTRESOURCEA(100), kEnglish), "kept");
    EXPECT_FALSE(Text(RT_DIALOG, MAKEINTRESOURCEA(101), kEnglish));
  }
  // Not a resource file at all: nothing found, nothing read out of bounds.
  std::vector<BYTE> noise(4096);
  // A fixed seed gives the same noise on each run, so a failure can be repeated.
  unsigned seed = 12345;
  for (BYTE& b : noise) b = static_cast<BYTE>((seed = seed * 1103515245u + 12345u) >> 16);
  RegisterModuleResources(noise.data(), noise.size());
  EXPECT_EQ(FindResourceExA(nullptr, RT_DIALOG, MAKEINTRESOURCEA(100), kEnglish), nullptr);
  RegisterModuleResources(nullptr, 0);
  EXPECT_EQ(FindResourceExA(nullptr, RT_DIALOG, MAKEINTRESOURCEA(100), kEnglish), nullptr);
}

#endif

}  // namespace
