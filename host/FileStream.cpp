#include "host/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/Runtime.h"

namespace {

String g_dataDir;
// The flag, not the string's contents, tells whether SetDataDir has been called.
bool g_dataDirSet = false;
host::FileFaultHook g_faultHook;

// The system's error number of the call that just failed, never 0.
int SystemError() { return errno != 0 ? errno : EIO; }

// With no hook set, every step is allowed.
int InjectedFault(host::FileStep step) { return g_faultHook ? g_faultHook(step) : 0; }

String ExecutableDir() {
    char buf[PATH_MAX];
    // readlink does not end the text with a terminator; n is its length. For example,
    // "/opt/game/bin/run" gives "/opt/game/bin", and a failed read gives ".".
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return String(".");
    std::string path(buf, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return String(slash == std::string::npos ? std::string(".") : path.substr(0, slash));
}

}  // namespace

std::shared_ptr<FileStream> FileStream::Open(const String& path, const String& mode) {
    const char* cmode = nullptr;
    if (mode == "r")
        cmode = "rb";
    else if (mode == "w")
        cmode = "wb";
    else
        return nullptr;
    std::string native = host::NativePath(path);
    // Reading needs a regular file, so folders and special files are refused before fopen could
    // touch them.
    if (mode == "r" && FileType(path) != 1) return nullptr;
    std::FILE* file = std::fopen(native.c_str(), cmode);
    if (!file) return nullptr;
    const bool writes = mode == "w";
    if (writes) std::setvbuf(file, nullptr, _IONBF, 0);
    // FileSize's -1 for a missing file is clamped to a length of 0 below.
    int length = writes ? 0 : FileSize(path);
    return std::shared_ptr<FileStream>(new FileStream(file, length < 0 ? 0 : length, writes));
}

std::shared_ptr<FileStream> FileStream::CreateNew(const String& path, const String& like, int* error) {
    if (const int injected = InjectedFault(host::FileStep::Create)) {
        *error = injected;
        return nullptr;
    }
    const std::string native = host::NativePath(path);
    // O_CREAT with O_EXCL fails when the name already exists, and it follows no symbolic link.
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = SystemError();
        return nullptr;
    }
    // Who may read and write the file stays as it was. The owner goes first,
    // as changing it clears the set-id bits; only a privileged process may
    // give a file away, and the bits go over either way.
    struct stat old {};
    // Ownership and mode are copied only when `like` names a regular file; otherwise the file
    // keeps the 0666 mode less the process umask.
    if (::stat(host::NativePath(like).c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        // Failures here are ignored, and errno is cleared so they leave no error number behind.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) errno = 0;
        // The mask keeps the permission, set-id and sticky bits and drops the file-type bits.
        if (::fchmod(fd, old.st_mode & 07777) != 0) errno = 0;
    }
    auto created = Writer(fd, error);
    // A file this call made but could not turn into a stream is removed again, so a failure leaves
    // nothing behind.
    if (!created) ::unlink(native.c_str());
    return created;
}

std::shared_ptr<FileStream> FileStream::RewriteRegular(const String& path, int* error) {
    // *error is always assigned here, and it is 0 when the path is missing, a regular file or a
    // folder.
    if ((*error = SpecialFileError(path)) != 0) return nullptr;
    // Non-blocking and checked again once open: something put in the file's
    // place since the look above is still never written.
    const int fd = ::open(host::NativePath(path).c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = SystemError();
        return nullptr;
    }
    struct stat st {};
    // fstat checks the object that was actually opened, not the name looked up earlier.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = kNotRegularFile;
        ::close(fd);
        return nullptr;
    }
    // Blocking writes come back, and truncation happens only now, after the regular-file check, so
    // nothing else is ever emptied.
    if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 || ::ftruncate(fd, 0) != 0) {
        *error = SystemError();
        ::close(fd);
        return nullptr;
    }
    return Writer(fd, error);
}

std::shared_ptr<FileStream> FileStream::Writer(int fd, int* error) {
    // On failure Writer closes fd itself, so callers never close it again.
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        *error = SystemError();
        ::close(fd);
        return nullptr;
    }
    std::setvbuf(file, nullptr, _IONBF, 0);
    return std::shared_ptr<FileStream>(new FileStream(file, 0, true));
}

FileStream::~FileStream() { Close(); }

bool FileStream::Fail(int error) {
    // Only the first error is kept, and 0 becomes EIO. Returning false lets callers write "return
    // Fail(...)".
    if (error_ == 0) error_ = error != 0 ? error : EIO;
    return false;
}

int FileStream::ReadInt() {
    int value = 0;
    ReadInts(&value, 1);
    return value;
}

bool FileStream::WriteInt(int value) {
    // A closed stream fails with EBADF.
    if (!file_) return Fail(EBADF);
    // After a failure nothing more is written: the file keeps only the part
    // that went in whole and in order.
    if (error_ != 0) return false;
    // Read streams never consult the hook.
    if (const int injected = writes_ ? InjectedFault(host::FileStep::Write) : 0) return Fail(injected);
    auto v = static_cast<uint32_t>(value);
    // Low byte first: 0x01020304 is written as 04 03 02 01.
    unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    // errno is cleared so a short write that sets nothing is recorded through Fail as EIO.
    errno = 0;
    const size_t written = std::fwrite(bytes, 1, 4, file_);
    // Position and length advance by the bytes that did go in, even on a short write.
    position_ += static_cast<int>(written);
    if (position_ > length_) length_ = position_;
    return written == 4 ? error_ == 0 : Fail(errno);
}

bool FileStream::Flush() {
    if (!file_) return Fail(EBADF);
    // A read stream, or one that has already failed, flushes nothing and reports its current
    // state.
    if (!writes_ || error_ != 0) return error_ == 0;
    if (const int injected = InjectedFault(host::FileStep::Flush)) return Fail(injected);
    // fflush hands the bytes to the system, then fsync pushes them to the disk.
    if (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0) return Fail(errno);
    return error_ == 0;
}

// Answered from the tracked values, with no system call.
int FileStream::Eof() { return position_ >= length_ ? 1 : 0; }

int FileStream::Position() { return position_; }

int FileStream::Length() { return length_; }

void FileStream::ReadInts(int* values, int count) {
    if (count <= 0) return;
    const size_t bytes = static_cast<size_t>(count) * 4;
    if (!file_ || std::fread(values, 1, bytes, file_) != bytes) Error("Uncaught exception: StreamReadError");
    // Reached only after a full read, since a short read has already ended in Error.
    position_ = static_cast<int>(position_ + bytes);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    // The file is little-endian.
    for (int i = 0; i < count; ++i) values[i] = static_cast<int>(__builtin_bswap32(static_cast<uint32_t>(values[i])));
#endif
}

int FileStream::Seek(int position) {
    // A closed stream or a negative position leaves the position as it was. A seek past the length
    // succeeds and makes Eof return 1.
    if (!file_ || position < 0) return position_;
    if (std::fseek(file_, position, SEEK_SET) == 0) position_ = position;
    return position_;
}

bool FileStream::Close() {
    if (!file_) return error_ == 0;
    // The hook is asked before fclose but applied after it, so the FILE is released either way. A
    // real fclose error is recorded first and wins.
    const int injected = writes_ ? InjectedFault(host::FileStep::Close) : 0;
    if (std::fclose(file_) != 0) Fail(errno);
    file_ = nullptr;
    if (injected) Fail(injected);
    return error_ == 0;
}

String FileErrorText(int error) {
    return String(error == kNotRegularFile ? "Not a regular file" : std::strerror(error));
}

int SpecialFileError(const String& path) {
    struct stat st {};
    // stat follows links; a missing path gives 0, so a save to a new name goes ahead.
    if (::stat(host::NativePath(path).c_str(), &st) != 0) return 0;
    return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode) ? 0 : kNotRegularFile;
}

int FileType(const String& path) {
    struct stat st {};
    if (::stat(host::NativePath(path).c_str(), &st) != 0) return 0;
    if (S_ISREG(st.st_mode)) return 1;
    if (S_ISDIR(st.st_mode)) return 2;
    return 0;
}

int FileSize(const String& path) {
    struct stat st {};
    if (::stat(host::NativePath(path).c_str(), &st) != 0) return -1;
    // Sizes beyond int range are reported as INT_MAX.
    return st.st_size > INT_MAX ? INT_MAX : static_cast<int>(st.st_size);
}

String ExtractExt(const String& path) {
    // For "dir.v2/file", the dot comes before the last slash, so the result is empty.
    int dot = path.FindLast(".");
    int slash = path.FindLast("/");
    if (dot < 0 || dot < slash) return String();
    return path.Slice(dot + 1);
}

int RenameFile(const String& from, const String& to) {
    if (const int injected = InjectedFault(host::FileStep::Rename)) return injected;
    const std::string target = host::NativePath(to);
    if (std::rename(host::NativePath(from).c_str(), target.c_str()) != 0) return SystemError();
    // The new name lives in the folder: push that to the disk as well, so a
    // power cut just after keeps it. The rename has happened either way, so a
    // failure here changes nothing for the caller.
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    // A bare file name has an empty parent, so the current folder is synced.
    if (folder.empty()) folder = std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return 0;
}

bool DeleteFile(const String& path) { return ::unlink(host::NativePath(path).c_str()) == 0; }

String FollowLinks(const String& path) {
    std::filesystem::path at(host::NativePath(path));
    bool followed = false;
    // As many links as the system itself follows; a loop stops there.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, error))) break;
        std::filesystem::path next = std::filesystem::read_symlink(at, error);
        if (error) break;
        // A relative target is resolved against the folder holding the link.
        at = next.is_relative() ? at.parent_path() / next : next;
        followed = true;
    }
    return followed ? String(at.string()) : path;
}

namespace host {

void SetFileFaultHook(FileFaultHook hook) { g_faultHook = std::move(hook); }

void SetDataDir(const String& dir) {
    g_dataDir = dir;
    g_dataDirSet = true;
}

// The default is worked out again on each call, from the executable's location.
String DataDir() { return g_dataDirSet ? g_dataDir : ExecutableDir() + "/data"; }

std::string NativePath(const String& path) {
    static const String kData("brasco://data/");
    if (path.StartsWith(kData)) return (DataDir() + "/" + path.Slice(kData.Length())).ToUtf8();
    return path.ToUtf8();
}

}  // namespace host
