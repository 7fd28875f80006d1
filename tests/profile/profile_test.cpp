// Private profile files with the Windows semantics, natively and under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <grp.h>
#endif

namespace {

// Where a profile named without a directory lives.
std::string ProfileDirectory() {
#ifdef _WIN32
  char directory[MAX_PATH] = {};
  GetWindowsDirectoryA(directory, MAX_PATH);
  return std::string(directory) + "\\";
#else
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // An unset or relative value is replaced for the whole process, so the profile calls made later
  // resolve bare names to the directory returned here. The process id keeps parallel runs apart.
  if (xdg == nullptr || xdg[0] != '/') {
    // Run by hand: keep the user's own configuration out of it.
    setenv("XDG_CONFIG_HOME", ("/tmp/tarnik-profile-test-" + std::to_string(getpid())).c_str(), 1);
    xdg = std::getenv("XDG_CONFIG_HOME");
  }
  return std::string(xdg) + "/";
#endif
}

// Binary mode keeps carriage returns, which the layout test looks for. A file that cannot be
// opened reads as an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Dropping the carriage return lets one list of expected lines serve both line endings:
    // "[A]\r\nx=1\r\n" and "[A]\nx=1\n" both give "[A]" and "x=1".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

using Lines = std::vector<std::string>;

// Each test has a profile of its own, named without a directory as the
// program names its profile, and removed afterwards.
class Profile : public testing::Test {
protected:
  void SetUp() override {
    m_name =
        std::string("tarnik_test_") + testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
    // The profile calls get the bare m_name, while m_path is for reading and writing the file
    // directly. ProfileDirectory has to run before the first profile call, since it may set
    // XDG_CONFIG_HOME.
    m_path = ProfileDirectory() + m_name;
    // Also removed up front, because a run that was cut off never reached TearDown.
    std::remove(m_path.c_str());
  }
  void TearDown() override { std::remove(m_path.c_str()); }

  std::string Get(const char* section, const char* key, const char* fallback = "(default)", DWORD size = 4096,
                  DWORD* length = nullptr) const {
    // The filler makes a wrong length visible: if the call reported more characters than it wrote,
    // the result would contain '#'.
    std::vector<char> buffer(size, '#');
    const DWORD n = GetPrivateProfileStringA(section, key, fallback, buffer.data(), size, m_name.c_str());
    if (length != nullptr) *length = n;
    // The reported length leaves out the terminating null, so it must stay below the buffer size
    // even when the text was cut.
    EXPECT_LT(n, size);
    // Built from the length and not up to the first null, so lists of names with nulls between
    // them come back whole.
    return std::string(buffer.data(), n);
  }
  int GetInt(const char* section, const char* key, int fallback) const {
    // The call returns an unsigned number; the cast turns a stored -5 back into -5.
    return static_cast<int>(GetPrivateProfileIntA(section, key, fallback, m_name.c_str()));
  }
  bool Write(const char* section, const char* key, const char* value) const {
    return WritePrivateProfileStringA(section, key, value, m_name.c_str()) != FALSE;
  }
  Lines FileLines() const { return SplitLines(ReadAll(m_path)); }
  void SetContents(const std::string& text) const { WriteAll(m_path, text); }

  std::string m_name;
  std::string m_path;
};

TEST_F(Profile, MissingFileSectionOrKeyGivesTheDefault) {
  DWORD length = 0;
  EXPECT_EQ(Get("GPS", "Com", "(default)", 4096, &length), "(default)");
  EXPECT_EQ(length, 9u);
  EXPECT_EQ(GetInt("GPS", "Com", 42), 42);
  EXPECT_EQ(Get("GPS", "Com", nullptr), "");
  EXPECT_EQ(Get("GPS", "Com", "abc  "), "abc") << "trailing blanks of the default go";

  // From here on the file exists, so the next checks tell a missing key from a missing section,
  // the latter with a key name that is present under GPS.
  ASSERT_TRUE(Write("GPS", "Com", "1"));
  EXPECT_EQ(Get("GPS", "MyLat"), "(default)");
  EXPECT_EQ(Get("Interface", "Com"), "(default)");
  EXPECT_EQ(GetInt("Interface", "Language", -7), -7);
}

TEST_F(Profile, RoundTripIgnoresTheCaseOfNames) {
  ASSERT_TRUE(Write("GPS", "Com", "3"));
  EXPECT_EQ(Get("gps", "COM"), "3");
  EXPECT_EQ(GetInt("Gps", "cOm", 0), 3);
  ASSERT_TRUE(Write("gps", "com", "5"));
  // The second write found the entry despite the different case: the value changed, the spelling
  // of the first write stayed, and nothing was added twice.
  EXPECT_EQ(FileLines(), (Lines{"[GPS]", "Com=5"}));
}

TEST_F(Profile, NewFileHasTheWindowsLayout) {
  ASSERT_TRUE(Write("Interface", "Language", "0"));
  ASSERT_TRUE(Write("GPS", "Com", "0"));
  ASSERT_TRUE(Write("GPS", "MyLat", "1.5"));
  ASSERT_TRUE(Write("GPS", "MyLong", "-37.25"));
  // A new section goes to the end of the file and a new key to the end of its section, without
  // blank lines between sections.
  EXPECT_EQ(FileLines(),
            (Lines{"[Interface]", "Language=0", "[GPS]", "Com=0", "MyLat=1.5", "MyLong=-37.25"}));
  const std::string text = ReadAll(m_path);
#ifdef _WIN32
  // "[Interface]" has 11 characters, so the first line is 13 long with "\r\n" and 12 with "\n"
  // alone.
  EXPECT_EQ(text.substr(0, 13), "[Interface]\r\n");
#else
  EXPECT_EQ(text.substr(0, 12), "[Interface]\n");
  EXPECT_EQ(text.find('\r'), std::string::npos);
#endif
}

TEST_F(Profile, IntegersParseAsWindowsDoes) {
  SetContents("[S]\nneg=-5\nspace= 12\ntext=abc\nhex=0x10\nplus=+7\ntail=12abc\nempty=\nquoted=\"8\"\n");
  struct Case {
    const char* key;
    int expected;
  };
  // Parsing stops at the first character that does not fit, so 12abc gives 12. Text without digits
  // gives 0 and not the fallback, whereas an empty value counts as missing and gives 99. Quotes
  // are dropped before the number is read.
  for (const Case& c : {Case{"neg", -5}, Case{"space", 12}, Case{"text", 0}, Case{"hex", 16}, Case{"plus", 7},
                        Case{"tail", 12}, Case{"empty", 99}, Case{"missing", 99}, Case{"quoted", 8}}) {
    EXPECT_EQ(GetInt("S", c.key, 99), c.expected) << c.key;
  }
}

TEST_F(Profile, BlanksAndQuotesAroundValuesAreDropped) {
  SetContents("[ S ]\n  key  =  some value  \ndq=\"quoted\"\nsq='single'\nodd=\"open\nin=a\"b\"c\n");
  struct Case {
    const char* key;
    const char* expected;
  };
  // Blanks are ignored around section names, keys and values, and also around the key that is
  // asked for. Quotes go only as a matching pair around the whole value: the lone opening quote of
  // odd and the inner quotes of in stay.
  for (const Case& c : {Case{"key", "some value"}, Case{" key ", "some value"}, Case{"dq", "quoted"},
                        Case{"sq", "single"}, Case{"odd", "\"open"}, Case{"in", "a\"b\"c"}}) {
    EXPECT_EQ(Get("S", c.key), c.expected) << c.key;
  }
}

TEST_F(Profile, LongEntriesAreTruncatedToTheBuffer) {
  const std::string value(10000, 'x');
  ASSERT_TRUE(Write("GPS", "Long", value.c_str()));
  DWORD length = 0;
  // A buffer of 4096 holds 4095 characters and the null. In the same way a size of 5 leaves four
  // characters, for a stored value as well as for a default.
  EXPECT_EQ(Get("GPS", "Long", "", 4096, &length), std::string(4095, 'x'));
  EXPECT_EQ(length, 4095u);
  EXPECT_EQ(Get("GPS", "Long", "", 5), "xxxx");
  EXPECT_EQ(Get("GPS", "Missing", "a long default", 5), "a lo");
}

TEST_F(Profile, NullKeyDeletesTheSectionAndNullValueTheKey) {
  SetContents("; settings\n[A]\nx=1\ny=2\n[B]\nz=3\n");
  ASSERT_TRUE(Write("A", "x", nullptr));
  EXPECT_EQ(FileLines(), (Lines{"; settings", "[A]", "y=2", "[B]", "z=3"}));
  ASSERT_TRUE(Write("A", "w", "4"));
  // The new key lands at the end of its own section, before [B], and the comment line at the top
  // survives every rewrite.
  EXPECT_EQ(FileLines(), (Lines{"; settings", "[A]", "y=2", "w=4", "[B]", "z=3"}));
  // The lower-case name must still find [B]; a null key takes the header and all its entries away.
  ASSERT_TRUE(Write("b", nullptr, nullptr));
  EXPECT_EQ(FileLines(), (Lines{"; settings", "[A]", "y=2", "w=4"}));
  EXPECT_EQ(Get("B", "z"), "(default)");
}

TEST_F(Profile, DeletingFromAMissingFileCreatesNothing) {
  // Removing what is not there counts as success, and it must not leave an empty file behind.
  EXPECT_TRUE(Write("GPS", "Com", nullptr));
  EXPECT_TRUE(Write("GPS", nullptr, nullptr));
  EXPECT_FALSE(std::ifstream(m_path).good());
}

TEST_F(Profile, NullSectionOrKeyListsTheNames) {
  SetContents("[A]\nx=1\ny=2\n[B]\nz=3\n");
  // Each name ends with its own null. The explicit length 4 is needed because a string built from
  // the literal alone would stop after "A".
  EXPECT_EQ(Get(nullptr, nullptr), std::string("A\0B\0", 4));
  EXPECT_EQ(Get("a", nullptr), std::string("x\0y\0", 4));
}

TEST_F(Profile, GarbageFileGivesDefaultsAndIsRewrittenSanely) {
  // Ten megabytes of noise: one line of a megabyte, zeros, stray brackets
  // and equals signs.
  std::string garbage = "garbage\n" + std::string(1 << 20, 'g');
  // A fixed seed makes the noise the same in every run, so a failure can be repeated.
  unsigned seed = 2024;
  while (garbage.size() < 10u << 20) {
    seed = seed * 1103515245u + 12345u;
    // Takes seven bits from the middle of the state, giving values 0 to 127, which include nulls,
    // line breaks, brackets and equals signs.
    garbage.push_back(static_cast<char>((seed >> 16) & 0x7F));
  }
  SetContents(garbage);
  EXPECT_EQ(Get("GPS", "Com"), "(default)");
  EXPECT_EQ(GetInt("GPS", "Com", 0), 0);

  ASSERT_TRUE(Write("GPS", "Com", "1"));
  // The second write has to find the [GPS] section that the first one added behind the noise.
  ASSERT_TRUE(Write("GPS", "MyLat", "2"));
  EXPECT_EQ(Get("GPS", "Com"), "1");
  EXPECT_EQ(GetInt("GPS", "MyLat", 0), 2);
  EXPECT_EQ(FileLines().front(), "garbage");
#ifndef _WIN32
  // Windows rewrites what it cannot read as text; here every byte stays.
  EXPECT_EQ(ReadAll(m_path).compare(0, garbage.size(), garbage), 0);
#endif
}

#ifndef _WIN32

// Names come in the order readdir gives them. A directory that cannot be opened gives an empty
// list, the same as an empty one.
std::vector<std::string> DirectoryEntries(const std::string& directory) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(directory.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        names.push_back(entry->d_name);
    }
    closedir(dir);
  }
  return names;
}

// A profile at an absolute path in a directory of its own.
class ProfileLinux : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the final name over the Xs, so this has to be a writable array.
    char pattern[] = "/tmp/tarnik-profile-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_directory = pattern;
    // mkdtemp opens the directory to its owner only; the child that gives up root in the read-only
    // test must still be able to enter it and read the profile.
    chmod(m_directory.c_str(), 0755);
    m_path = m_directory + "/Tarnik.INI";
    m_old = "[GPS]\nCom=2\n";
    WriteAll(m_path, m_old);
  }
  void TearDown() override {
    // The read-only test takes away write permission, and without it rm could not delete the files
    // inside.
    chmod(m_directory.c_str(), 0755);
    std::system(("rm -rf '" + m_directory + "'").c_str());
  }

  // The old profile is whole, and no temporary file is left beside it.
  void ExpectUntouched() const {
    EXPECT_EQ(ReadAll(m_path), m_old);
    EXPECT_EQ(DirectoryEntries(m_directory), (std::vector<std::string>{"Tarnik.INI"}));
  }

  std::string m_directory;
  std::string m_path;
  std::string m_old;
};

TEST_F(ProfileLinux, ReadOnlyDirectoryFailsAndKeepsTheOldFile) {
  ASSERT_EQ(chmod(m_directory.c_str(), 0555), 0);
  // Root writes anywhere: the write runs in a child without that power.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit on every path, so it never returns into the test runner or runs
  // TearDown, which would delete the directory under the parent.
  if (child == 0) {
    // Groups go first and the user last, because after setuid the process no longer has the right
    // to change its groups. Exit code 3 means that root could not be given up.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    char value[16] = {};
    GetPrivateProfileStringA("GPS", "Com", "", value, sizeof value, m_path.c_str());
    if (std::strcmp(value, "2") != 0) _exit(2);
    // A write that reports success is the failure here, so it exits with 1 and a refused write
    // with 0.
    _exit(WritePrivateProfileStringA("GPS", "Com", "5", m_path.c_str()) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit code means something only after a normal exit; a child killed by a signal stops the
  // test here.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write claimed success; 2: the old value was not read";
  ExpectUntouched();
}

TEST_F(ProfileLinux, FullDiskFailsAndKeepsTheOldFile) {
  // A file size limit fails the write the way a full disk does.
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limit = saved;
  // Only the soft limit drops to 1000 bytes, so the saved one can be restored without privileges.
  // As SIGXFSZ is ignored, writing past the limit returns an error instead of ending the process,
  // and the value of 5000 characters is sure to pass it.
  limit.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const std::string value(5000, 'v');
  SetLastError(0);
  const BOOL written = WritePrivateProfileStringA("GPS", "MyLong", value.c_str(), m_path.c_str());
  // Read at once, before the calls that restore the limit and the signal can change it.
  const DWORD error = GetLastError();
  // Restored before the checks, since a failure report written to a file could run into the limit
  // too.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, ERROR_DISK_FULL);
  ExpectUntouched();
}

TEST_F(ProfileLinux, DirectoryInPlaceOfTheFileGivesDefaultsAndFails) {
  std::remove(m_path.c_str());
  ASSERT_EQ(mkdir(m_path.c_str(), 0755), 0);
  char value[16] = {};
  // The result 1 is the length of the default "d", so an unreadable path acts like a missing file
  // when reading.
  EXPECT_EQ(GetPrivateProfileStringA("GPS", "Com", "d", value, sizeof value, m_path.c_str()), 1u);
  EXPECT_STREQ(value, "d");
  EXPECT_EQ(GetPrivateProfileIntA("GPS", "Com", 7, m_path.c_str()), 7u);
  EXPECT_FALSE(WritePrivateProfileStringA("GPS", "Com", "1", m_path.c_str()));
  struct stat info {};
  ASSERT_EQ(stat(m_path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(DirectoryEntries(m_directory), (std::vector<std::string>{"Tarnik.INI"}));
}

// Windows would write these as they stand, and they would read back as
// other entries or sections.
TEST_F(ProfileLinux, LineBreaksAndEqualsSignsInNamesAreRefused) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  for (const Case& c : {Case{"GPS", "Com", "1\n[Interface]\nLanguage=1"}, Case{"GPS\r\n", "Com", "1"},
                        Case{"GPS", "Com\n", "1"}, Case{"GPS", "Com=Language", "1"}}) {
    // Cleared for each case, so the error checked below cannot be left over from the case before.
    SetLastError(0);
    EXPECT_FALSE(WritePrivateProfileStringA(c.section, c.key, c.value, m_path.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  }
  ExpectUntouched();
}

TEST_F(ProfileLinux, MissingConfigDirectoryIsCreated) {
  // Copied into a string, because setenv may invalidate the pointer that getenv gave. An empty
  // copy stands for an unset variable when it is restored.
  const std::string saved = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  // Two levels are missing, new and config, so creating only the last directory would not be
  // enough.
  const std::string config = m_directory + "/new/config";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  EXPECT_TRUE(WritePrivateProfileStringA("GPS", "Com", "4", "Tarnik.INI"));
  EXPECT_EQ(GetPrivateProfileIntA("GPS", "Com", 0, "Tarnik.INI"), 4u);
  EXPECT_EQ(PrivateProfilePath("Tarnik.INI"), config + "/Tarnik.INI");
  saved.empty() ? unsetenv("XDG_CONFIG_HOME") : setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  EXPECT_EQ(ReadAll(config + "/Tarnik.INI"), "[GPS]\nCom=4\n");
}

// Drivers name the file through the same rule the calls use: a relative
// XDG_CONFIG_HOME or HOME does not count, and a name with a directory stands.
TEST_F(ProfileLinux, ProfilePathFollowsTheCallsRule) {
  const std::string savedXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_CONFIG_HOME", "relative", 1);
  setenv("HOME", m_directory.c_str(), 1);
  // The relative XDG_CONFIG_HOME is passed over, and .config under HOME takes its place.
  EXPECT_EQ(PrivateProfilePath("Tarnik.INI"), m_directory + "/.config/Tarnik.INI");
  EXPECT_EQ(PrivateProfilePath(nullptr), m_directory + "/.config/win.ini");
  EXPECT_EQ(PrivateProfilePath(m_path.c_str()), m_path);
  // Both variables belong to the whole process, and later tests resolve bare names through them.
  savedHome.empty() ? unsetenv("HOME") : setenv("HOME", savedHome.c_str(), 1);
  savedXdg.empty() ? unsetenv("XDG_CONFIG_HOME") : setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
}

TEST_F(ProfileLinux, SymbolicLinkStaysALink) {
  const std::string link = m_directory + "/link.ini";
  // The target is relative, so it resolves from the link's own directory, to m_path.
  ASSERT_EQ(symlink("Tarnik.INI", link.c_str()), 0);
  ASSERT_TRUE(WritePrivateProfileStringA("GPS", "Com", "6", link.c_str()));
  struct stat info {};
  // lstat looks at the link itself; stat would follow it and report a regular file.
  ASSERT_EQ(lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  // The new value must arrive in the target. Had the write put a new file in place of the link,
  // this file would still hold Com=2.
  EXPECT_EQ(ReadAll(m_path), "[GPS]\nCom=6\n");
}

#endif

}  // namespace
