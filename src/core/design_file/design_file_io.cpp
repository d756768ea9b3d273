// Bounded reading and atomic writing of design files (POSIX).

#include "core/design_file/design_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace planetary::design_file {
namespace {

std::string Reason(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// The folder of a path, "." for a bare name.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now, reporting a failure of the close itself (a delayed write error).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

}  // namespace

std::variant<std::string, std::string> ReadFileText(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  using Result = std::variant<std::string, std::string>;
  if (file.Get() < 0) return Result(std::in_place_index<1>, Reason("Cannot open " + path));
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return Result(std::in_place_index<1>, Reason("Cannot read " + path));
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    if (text.size() > kMostFileBytes) {
      return Result(std::in_place_index<1>, path + " is larger than a design can be (" +
                                                std::to_string(kMostFileBytes) + " bytes)");
    }
  }
  return Result(std::in_place_index<0>, std::move(text));
}

std::optional<std::string> WriteFileAtomically(const std::string& path, const std::string& text) {
  // Beside the target, so that the rename stays on one file system; a new name each try. The
  // mode is the user's default for a new file (0666 less the umask) or that of the file replaced.
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = path + ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  Descriptor file(fd);
  if (file.Get() < 0) return Reason("Cannot write into the folder of " + path);
  const auto discard = [&](const std::string& what) {
    const std::string reason = Reason(what);
    ::unlink(temporary.c_str());
    return reason;
  };
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && ::fchmod(file.Get(), old.st_mode & 07777) != 0) {
    return discard("Cannot set the mode of " + path);
  }
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t put = ::write(file.Get(), text.data() + written, text.size() - written);
    if (put < 0) {
      if (errno == EINTR) continue;
      return discard("Cannot write " + path);
    }
    written += static_cast<std::size_t>(put);
  }
  if (::fsync(file.Get()) != 0) return discard("Cannot write " + path + " to the disk");
  if (!file.Close()) return discard("Cannot write " + path);
  if (::rename(temporary.c_str(), path.c_str()) != 0) return discard("Cannot replace " + path);
  // The rename itself lasts once the folder is on the disk too.
  Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Get() >= 0) ::fsync(folder.Get());
  return std::nullopt;
}

std::optional<std::string> SaveDesign(const std::string& path, const DesignDocument& document) {
  const std::string text = WriteDesign(document);
  const std::variant<DesignDocument, std::string> back = ReadDesign(text);
  if (const std::string* fault = std::get_if<std::string>(&back)) {
    return "The design cannot be saved as it is: " + *fault;
  }
  return WriteFileAtomically(path, text);
}

std::variant<DesignDocument, std::string> OpenDesign(const std::string& path) {
  std::variant<std::string, std::string> text = ReadFileText(path);
  if (text.index() == 1) return std::get<1>(text);
  return ReadDesign(std::get<0>(text));
}

std::string DesignName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string extension = kDesignExtension;
  if (name.size() > extension.size() &&
      name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
    name.resize(name.size() - extension.size());
  }
  return name;
}

}  // namespace planetary::design_file
