#include "profile/profile_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace tarnik::profile {
namespace {

// A profile is a few lines; anything beyond this is not one to load whole.
constexpr off_t kMaxProfileSize = 64L * 1024 * 1024;

DWORD Win32Error(int error) {
  switch (error) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return ERROR_ACCESS_DENIED;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ERROR_DISK_FULL;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    default:
      return ERROR_WRITE_FAULT;
  }
}

std::string ConfigDirectory() {
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules say.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.config";
  if (const passwd* user = getpwuid(getuid());
      user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/') {
    return std::string(user->pw_dir) + "/.config";
  }
  return {};
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Creates the directory and its parents; the configuration directory is
// often missing on a fresh account.
bool MakeDirectories(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) {
    errno = S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    return S_ISDIR(info.st_mode);
  }
  const std::string parent = DirectoryOf(path);
  if (parent != path && !MakeDirectories(parent)) return false;
  return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// A symbolic link stays a link: the file it points to is the one replaced.
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 16; ++depth) {
    struct stat info {};
    if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::string target(PATH_MAX, '\0');
    const ssize_t n = readlink(current.c_str(), target.data(), target.size());
    if (n <= 0) return current;
    target.resize(static_cast<std::size_t>(n));
    current = target.front() == '/' ? target : DirectoryOf(current) + "/" + target;
  }
  return current;
}

// What a new file gets, as open() with 0666 would under the process's umask.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      const unsigned long mask = std::strtoul(line.c_str() + 6, nullptr, 8);
      return static_cast<mode_t>(0666 & ~mask);
    }
  }
  return 0600;
}

class FileDescriptor {
public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) close(m_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return m_fd; }
  // Closing can report a write error of its own, so it is checked.
  int Close() {
    const int result = close(m_fd);
    m_fd = -1;
    return result;
  }

private:
  int m_fd;
};

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

ProfileLocation ResolveProfilePath(LPCSTR fileName) {
  const std::string name = fileName == nullptr ? std::string("win.ini") : std::string(fileName);
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return {name, false};
  const std::string directory = ConfigDirectory();
  if (directory.empty()) return {};
  return {directory + "/" + name, true};
}

ReadResult ReadProfileFile(const std::string& path) {
  ReadResult result;
  // Non-blocking, so that a FIFO in the profile's place cannot hang the open.
  FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.Get() < 0) {
    result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    result.error = Win32Error(errno);
    return result;
  }
  struct stat info {};
  if (fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    result.error = ERROR_ACCESS_DENIED;
    return result;
  }
  if (info.st_size > kMaxProfileSize) {
    result.error = ERROR_NOT_ENOUGH_MEMORY;
    return result;
  }
  result.text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd.Get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.text.clear();
      result.error = Win32Error(errno);
      return result;
    }
    result.text.append(buffer, static_cast<std::size_t>(n));
    if (result.text.size() > static_cast<std::size_t>(kMaxProfileSize)) {
      result.text.clear();
      result.error = ERROR_NOT_ENOUGH_MEMORY;
      return result;
    }
  }
  result.status = ReadStatus::Ok;
  return result;
}

DWORD ReplaceProfileFile(const ProfileLocation& location, const std::string& text) {
  if (location.inConfigDirectory && !MakeDirectories(DirectoryOf(location.path))) {
    return Win32Error(errno);
  }
  const std::string path = FollowLinks(location.path);
  const std::string directory = DirectoryOf(path);

  // An existing file keeps its mode; only a new one asks for the umask.
  mode_t mode = 0;
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) return ERROR_ACCESS_DENIED;
    mode = existing.st_mode & 07777;
  } else {
    mode = NewFileMode();
  }

  const std::size_t slash = path.rfind('/');
  std::string temporary =
      directory + "/." + (slash == std::string::npos ? path : path.substr(slash + 1)) + ".XXXXXX";
  FileDescriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.Get() < 0) return Win32Error(errno);

  int error = 0;
  if (fchmod(fd.Get(), mode) != 0 || !WriteAll(fd.Get(), text) || fsync(fd.Get()) != 0) error = errno;
  if (fd.Close() != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return Win32Error(error);
  }
  // Makes the rename itself durable; the profile is complete either way.
  FileDescriptor dir(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) fsync(dir.Get());
  return ERROR_SUCCESS;
}

}  // namespace tarnik::profile
