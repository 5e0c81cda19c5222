// The file system calls on Windows: UTF-8 paths turned into wide ones (with the "\\?\" prefix,
// so that paths past 260 characters work), open files as the C runtime's descriptors over the
// system's handles, a save put in place by ReplaceFileW (which keeps what the user set on the
// file: attributes, access list, streams) or MoveFileExW with write-through.
#include "lib/file_system.h"

#include "lib/file_replace.h"
#include "lib/lib_tr.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <restartmanager.h>
#include <shlobj.h>

namespace {

// The first call measures and the second fills. The length is passed, so no terminator is counted
// in the result. Empty text returns early because the system call refuses a length of 0, and bytes
// that are not UTF-8 become replacement characters instead of an error.
std::wstring wide(const std::string& text) {
    if (text.empty()) return std::wstring();
    int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &result[0], size);
    return result;
}

// length counts UTF-16 units, not characters or bytes: "é" is one unit and gives two bytes. A file
// name with an unpaired surrogate does not survive the way to UTF-8 and back.
std::string narrow(const wchar_t* text, size_t length) {
    if (length == 0) return std::string();
    int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), &result[0], size, nullptr, nullptr);
    return result;
}

std::string narrow(const std::wstring& text) {
    return narrow(text.data(), text.size());
}

// the full path as the user writes it ("C:\folder\name", "\\server\share\name")
std::wstring full_wide_path(const std::string& path) {
    std::wstring given = wide(path);
    // Slashes are turned before system_path adds its prefix, because behind "\\?\" the system no
    // longer takes "/" as a separator.
    for (wchar_t& c : given)
        if (c == L'/') c = L'\\';
    // A path that already has the prefix is meant literally, so its "." and ".." are not resolved.
    if (given.compare(0, 4, L"\\\\?\\") == 0) return given;
    // Asked with no room, the call returns the length with the terminator; with room, it returns
    // the length without it. "C:\a" gives 5 and then 4. If the second result is not below the
    // first, the current folder changed in between and the path is returned as given.
    DWORD size = GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (size == 0) return given;
    std::wstring full(size, L'\0');
    DWORD made = GetFullPathNameW(given.c_str(), size, &full[0], nullptr);
    if (made == 0 || made >= size) return given;
    full.resize(made);
    return full;
}

// the path for a wide system call: full, with the prefix that lifts the 260-character limit
std::wstring system_path(const std::string& path) {
    std::wstring full = full_wide_path(path);
    if (full.compare(0, 4, L"\\\\?\\") == 0) return full;
    // A network path needs its own form: "\\server\share\f" loses its two leading backslashes and
    // becomes "\\?\UNC\server\share\f".
    if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// the programs that hold a file open, as the Restart Manager names them; "" when it does not say
thread_local std::string busy_programs;

std::string programs_using(const std::string& path) {
    DWORD session = 0;
    WCHAR key[CCH_RM_SESSION_KEY + 1] = {};
    // A session that has started must be ended, so from here on failures do not return but fall
    // through to RmEndSession with whatever names were found.
    if (RmStartSession(&session, 0, key) != ERROR_SUCCESS) return std::string();
    std::string names;
    const std::wstring file = full_wide_path(path);
    LPCWSTR files[] = {file.c_str()};
    if (RmRegisterResources(session, 1, files, 0, nullptr, 0, nullptr) == ERROR_SUCCESS) {
        UINT needed = 0, count = 0;
        DWORD reasons = 0;
        // A call with no room asks how many programs there are. ERROR_MORE_DATA means that at
        // least one holds the file; a list of 64 or more is not fetched, and the names stay empty.
        DWORD result = RmGetList(session, &needed, &count, nullptr, &reasons);
        if (result == ERROR_MORE_DATA && needed > 0 && needed < 64) {
            std::vector<RM_PROCESS_INFO> programs(needed);
            count = needed;
            // If another program opens the file between the two calls, the list may no longer fit;
            // the call then fails and no names are given.
            if (RmGetList(session, &needed, &count, programs.data(), &reasons) == ERROR_SUCCESS) {
                for (UINT i = 0; i < count && i < programs.size(); ++i) {
                    std::string name =
                        narrow(programs[i].strAppName, wcsnlen(programs[i].strAppName, CCH_RM_MAX_APP_NAME));
                    // A program may hold the file from several processes, so a name already in the
                    // text is skipped: two processes of A and one of B give "A, B".
                    if (name.empty() || names.find(name) != std::string::npos) continue;
                    names += (names.empty() ? "" : ", ") + name;
                }
            }
        }
    }
    RmEndSession(session);
    return names;
}

// Turns system errors into the errno values that the POSIX calls give, so callers can test one set
// on both systems. A code that is not listed becomes EIO.
int errno_of(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return EACCES;
    // EBUSY has a special part: fail_with looks up the programs for it, and system_error_text
    // builds its message from them. A code added to this group gets both.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_DIR_NOT_EMPTY:
        return ENOTEMPTY;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return ENOTSUP;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    default:
        return EIO;
    }
}

// sets errno from the system's last error about path; a file held open by another program
// notes which one
void fail_with(DWORD error, const std::string& path) {
    errno = errno_of(error);
    // An empty path clears the names, so that a failure on a bare descriptor is not blamed on the
    // programs of an earlier one. Other errors leave the old names standing, which does no harm
    // because they are read for EBUSY alone.
    if (errno == EBUSY) busy_programs = path.empty() ? std::string() : programs_using(path);
}

// Call this directly after the failed system call, since another call in between may overwrite the
// last error.
void fail_with_last(const std::string& path) {
    fail_with(GetLastError(), path);
}

// access denied where the file itself may be written: another program holds it open without
// letting it be renamed or removed, which the system tells as a sharing violation to one who
// asks for that
DWORD replace_error(DWORD error, const std::string& target) {
    if (error != ERROR_ACCESS_DENIED) return error;
    // The probe shares everything, so a sharing violation here can come just from a handle that
    // another opener holds without sharing deletion. The backup flag lets it open a folder as
    // well.
    HANDLE probe = CreateFileW(system_path(target).c_str(), DELETE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        // The file can be opened for deletion, so no other handle stands in the way and the denial
        // has another cause; the first error is kept.
        CloseHandle(probe);
        return error;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION ? ERROR_SHARING_VIOLATION : error;
}

// The descriptor keeps owning the handle, so the result must not be closed with CloseHandle. A bad
// descriptor gives INVALID_HANDLE_VALUE.
HANDLE handle_of(int fd) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

int64_t nanoseconds_of(const FILETIME& time) {
    // 100-nanosecond steps since 1601
    const int64_t steps =
        static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    // One step past the constant gives 100, and a time before it comes out negative, which is why
    // the steps are signed.
    return (steps - 116444736000000000LL) * 100;
}

// not_links must match how the handle was opened: true for one opened on the reparse point itself,
// false for one that went through to the target. Owner, group and the fields about them are not
// filled and keep the defaults of a fresh file_status.
bool status_of_handle(HANDLE handle, file_status* status, bool not_links) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info)) return false;
    *status = file_status();
    const bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // A directory junction is a reparse point too, so it counts as a link just as a symbolic link
    // does. A link is then neither a folder nor a regular file.
    status->link = not_links && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    status->folder = folder && !status->link;
    // The handle type is asked as well, so that a pipe or a console is not taken for a regular
    // file.
    status->regular = !folder && !status->link && GetFileType(handle) == FILE_TYPE_DISK;
    status->size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    status->modified_ns = nanoseconds_of(info.ftLastWriteTime);
    status->device = info.dwVolumeSerialNumber;
    // The index is unique just within its volume, so two files are the same when both device and
    // inode agree.
    status->inode = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    status->links = info.nNumberOfLinks;
    // The permission bits are made up from the read-only mark: 0400 with it and 0600 without,
    // while a folder gives 0700.
    status->mode = folder ? 0700u : (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0400u : 0600u;
    return true;
}

// a C runtime descriptor over the handle; -1 (errno, the handle closed) when none is free
int descriptor_of(HANDLE handle, int flags) {
    // Binary mode keeps the runtime from changing line ends, and _O_NOINHERIT keeps child
    // processes from getting the file. On success the descriptor owns the handle, and closing the
    // descriptor closes both.
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        CloseHandle(handle);
        errno = EMFILE;
    }
    return fd;
}

// one read or write takes at most 1 GB (the system's count is 32 bits)
DWORD piece_of(size_t size) {
    // Callers get a short count for larger requests and must loop: 2.5 GB takes at least three
    // calls.
    return static_cast<DWORD>(size < (1u << 30) ? size : (1u << 30));
}

// the offset of a read or write at a place of its own (the file's position may move with it)
OVERLAPPED place_at(uint64_t at) {
    OVERLAPPED place = {};
    // The 64-bit offset is split in two halves: 0x100000005 gives Offset 5 and OffsetHigh 1.
    place.Offset = static_cast<DWORD>(at);
    place.OffsetHigh = static_cast<DWORD>(at >> 32);
    return place;
}

// With these flags others may read, write, rename or delete a file while it is open here. Without
// the delete flag, a save could not replace a file that this program still has open.
constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

ssize_t windows_write(int fd, const void* data, size_t size) {
    DWORD written = 0;
    // Writes at the file's position and may take less than size. There is just a descriptor here,
    // so a failure is noted without program names.
    if (!WriteFile(handle_of(fd), data, piece_of(size), &written, nullptr)) {
        fail_with_last(std::string());
        return -1;
    }
    return static_cast<ssize_t>(written);
}

int windows_flush(int fd) {
    // The system flushes just through a handle with write access; a descriptor opened for reading
    // fails with EACCES.
    if (FlushFileBuffers(handle_of(fd))) return 0;
    fail_with_last(std::string());
    return -1;
}

int windows_close(int fd) {
    return _close(fd);
}

// puts the file from in the place of to: ReplaceFileW where a file stands there (its
// attributes, access list and streams stay), else a rename with write-through
int windows_replace(const char* from, const char* to) {
    const std::wstring source = system_path(from), target = system_path(to);
    // Read before the replacement, since afterwards the old file's marks can no longer be asked
    // for. An invalid value also tells that no file stands at the target.
    const DWORD old_attributes = GetFileAttributesW(target.c_str());
    // the marks a user sets on a file stay, whichever way the new one was put in place
    auto keep_marks = [&] {
        const DWORD marks =
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        // The three marks are copied both ways and the other attributes of the new file stay. A
        // hidden old file makes the new one hidden, and an old one without the mark takes it off
        // the new one.
        DWORD now = GetFileAttributesW(target.c_str());
        if (old_attributes != INVALID_FILE_ATTRIBUTES && now != INVALID_FILE_ATTRIBUTES &&
            (now & marks) != (old_attributes & marks))
            SetFileAttributesW(target.c_str(), (now & ~marks) | (old_attributes & marks));
        // The new contents are already in place here, so marks that could not be set do not turn
        // the save into a failure.
        return 0;
    };
    if (old_attributes != INVALID_FILE_ATTRIBUTES) {
        // The two flags let the replacement go through when attributes or the access list cannot
        // be carried over. No backup name is given, so the old contents are not kept.
        if (ReplaceFileW(target.c_str(), source.c_str(), nullptr,
                         REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr))
            return keep_marks();
        DWORD error = GetLastError();
        // a file system that cannot replace so (and the case where the old file went but the new
        // one kept its temporary name): the new file is moved into place
        bool move = error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION ||
                    error == ERROR_INVALID_PARAMETER ||
                    (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
                     GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES);
        if (!move) {
            // replace_error comes first, so that a denial caused by another program's handle
            // becomes EBUSY and fail_with can look up who holds the target.
            fail_with(replace_error(error, to), to);
            return -1;
        }
    }
    // Reached when no file stood at the target or ReplaceFileW could not do the work. Copying is
    // not allowed in the flags, so a target on another volume fails with EXDEV instead of turning
    // into a slow copy that can stop halfway.
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return keep_marks();
    fail_with(replace_error(GetLastError(), to), to);
    return -1;
}

int windows_truncate(int fd, off_t size) {
    // The call returns its error code, which is put into errno to keep the -1 convention of the
    // other calls. A larger size extends the file with zeros.
    errno_t error = _chsize_s(fd, static_cast<long long>(size));
    if (error == 0) return 0;
    errno = error;
    return -1;
}

std::mt19937_64& name_random() {
    // Each thread has its own generator, so no lock is needed. The process id and the tick count
    // are mixed in to set processes apart even if their random devices gave the same value.
    static thread_local std::mt19937_64 random{std::random_device{}() ^
                                               (static_cast<uint64_t>(GetCurrentProcessId()) << 32) ^
                                               static_cast<uint64_t>(GetTickCount64())};
    return random;
}

// the six "X" of pattern before suffix_length characters replaced by letters and digits; false
// when the pattern has none there
bool fill_name(std::string& pattern, size_t suffix_length) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Just the length is checked: whatever stands in the six places is overwritten. The retry
    // loops depend on this, since after the first try the "X" are gone. The check also keeps the
    // unsigned subtraction below from wrapping.
    if (pattern.size() < suffix_length + 6) return false;
    // "abXXXXXX.txt" has 12 characters; with a suffix of 4 the place is 12 - 4 - 6 = 2.
    const size_t at = pattern.size() - suffix_length - 6;
    for (size_t i = 0; i < 6; ++i)
        pattern[at + i] = letters[name_random()() % (sizeof letters - 1)];
    return true;
}

std::string known_folder(const GUID& id) {
    PWSTR path = nullptr;
    std::string result;
    if (SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path) == S_OK && path)
        result = narrow(path, wcslen(path));
    // The buffer is the caller's to free even when the call fails, and freeing null does nothing.
    CoTaskMemFree(path);
    return result;
}

} // namespace

const char path_separators[] = "/\\";

file_system_calls::file_system_calls()
    : write(windows_write), fsync(windows_flush), close(windows_close), rename(windows_replace),
      ftruncate(windows_truncate) {}

bool status_of_path(const std::string& path, file_status* status, file_look look) {
    const bool not_links = look == file_look::not_links;
    // Asking for the attributes alone works even while another program holds the file without
    // sharing it. The backup flag is needed to open a folder.
    HANDLE handle =
        CreateFileW(system_path(path).c_str(), FILE_READ_ATTRIBUTES, share_all, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | (not_links ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        fail_with_last(std::string());
        return false;
    }
    bool examined = status_of_handle(handle, status, not_links);
    // The error is taken before CloseHandle, which could replace it.
    if (!examined) fail_with_last(std::string());
    CloseHandle(handle);
    return examined;
}

bool status_of_open_file(int fd, file_status* status) {
    HANDLE handle = handle_of(fd);
    if (handle == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return false;
    }
    if (status_of_handle(handle, status, false)) return true;
    fail_with_last(std::string());
    return false;
}

int open_file(const std::string& path, file_open how) {
    // The backup flag lets folders open as well, so a caller that wants a file must check the
    // status of what it got.
    DWORD access = GENERIC_READ, disposition = OPEN_EXISTING, flags = FILE_FLAG_BACKUP_SEMANTICS;
    int runtime_flags = _O_RDONLY;
    switch (how) {
    case file_open::read:
        break;
    case file_open::read_own:
        flags |= FILE_FLAG_OPEN_REPARSE_POINT;
        break;
    case file_open::update:
        access = GENERIC_READ | GENERIC_WRITE;
        runtime_flags = _O_RDWR;
        break;
    case file_open::private_write:
        access = GENERIC_WRITE;
        // OPEN_ALWAYS creates a missing file and opens an existing one with its contents intact;
        // nothing is cut here.
        disposition = OPEN_ALWAYS;
        flags |= FILE_FLAG_OPEN_REPARSE_POINT;
        runtime_flags = _O_WRONLY;
        break;
    }
    HANDLE handle =
        CreateFileW(system_path(path).c_str(), access, share_all, nullptr, disposition, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // The path is passed on, so that a file another program holds can be reported with that
        // program's name.
        fail_with_last(path);
        return -1;
    }
    if (flags & FILE_FLAG_OPEN_REPARSE_POINT) {
        // never through a link: a reparse point is refused as a symbolic link is elsewhere
        file_status status;
        // The opened handle is examined, not the path, so the answer holds for the very file that
        // will be used even if the name is changed meanwhile. ELOOP is what O_NOFOLLOW gives on
        // POSIX.
        if (status_of_handle(handle, &status, true) && status.link) {
            CloseHandle(handle);
            errno = ELOOP;
            return -1;
        }
    }
    return descriptor_of(handle, runtime_flags);
}

void use_blocking_reads(int) {}

FILE* read_stream_of(int fd) {
    return _fdopen(fd, "rb");
}

ssize_t read_file(int fd, void* data, size_t size) {
    DWORD got = 0;
    if (ReadFile(handle_of(fd), data, piece_of(size), &got, nullptr)) return static_cast<ssize_t>(got);
    DWORD error = GetLastError();
    // A broken pipe means that the writer has closed its end, which readers should see as the end
    // of the input and not as an error.
    if (error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE) return 0;
    fail_with(error, std::string());
    return -1;
}

ssize_t read_file_at(int fd, void* data, size_t size, uint64_t at) {
    // With a place given, a read at the end of the file fails with ERROR_HANDLE_EOF instead of
    // returning no bytes, hence the test below. The position may have moved, so call rewind_file
    // before going on with read_file from the start.
    OVERLAPPED place = place_at(at);
    DWORD got = 0;
    if (ReadFile(handle_of(fd), data, piece_of(size), &got, &place)) return static_cast<ssize_t>(got);
    DWORD error = GetLastError();
    if (error == ERROR_HANDLE_EOF) return 0;
    fail_with(error, std::string());
    return -1;
}

ssize_t write_file_at(int fd, const void* data, size_t size, uint64_t at) {
    // Like the reads, one call may store less than size, and the caller then goes on at a later
    // place. Writing past the end makes the file longer.
    OVERLAPPED place = place_at(at);
    DWORD written = 0;
    if (WriteFile(handle_of(fd), data, piece_of(size), &written, &place))
        return static_cast<ssize_t>(written);
    fail_with_last(std::string());
    return -1;
}

bool rewind_file(int fd) {
    LARGE_INTEGER start = {};
    if (SetFilePointerEx(handle_of(fd), start, nullptr, FILE_BEGIN)) return true;
    fail_with_last(std::string());
    return false;
}

bool reserve_file_space(int, uint64_t, uint64_t) {
    // NTFS takes no room ahead without changing what the file holds at its end
    return true;
}

// what a user may do with a file on Windows is its access list's, which a profile's folders
// give their owner alone; the permission bits have nothing to set
bool set_file_mode(int, uint32_t) {
    return true;
}

bool set_path_mode(const std::string&, uint32_t) {
    return true;
}

bool set_file_owner(int, const file_status&) {
    // ReplaceFileW keeps the old file's owner and access list on the new one
    return true;
}

int close_file(int fd) {
    return _close(fd);
}

uint32_t new_file_permissions() {
    // The same value status_of_handle gives a file that is not read-only, so new and existing
    // files compare as equal.
    return 0600;
}

int open_folder_for_flush(const std::string&) {
    // Folder entries are not flushed through a descriptor here; the moves ask for write-through
    // instead. ENOTSUP lets a caller tell this from a missing folder.
    errno = ENOTSUP;
    return -1;
}

void flush_folder_entries(const std::string&) {}

int create_temporary_file(std::string& pattern, size_t suffix_length) {
    // Each try writes a new name into pattern, so pattern is changed even when the call fails.
    // After 100 names that were all taken it gives up with EEXIST.
    for (int tries = 0; tries < 100; ++tries) {
        if (!fill_name(pattern, suffix_length)) {
            errno = EINVAL;
            return -1;
        }
        // CREATE_NEW checks and creates in one step, so a file that someone else made under this
        // name is never opened. Just that collision is tried again.
        HANDLE handle = CreateFileW(system_path(pattern).c_str(), GENERIC_READ | GENERIC_WRITE, share_all,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) return descriptor_of(handle, _O_RDWR);
        DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            fail_with(error, std::string());
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

bool make_temporary_folder(std::string& pattern) {
    for (int tries = 0; tries < 100; ++tries) {
        // No suffix is allowed for a folder: its random part is the last six characters.
        if (!fill_name(pattern, 0)) {
            errno = EINVAL;
            return false;
        }
        if (CreateDirectoryW(system_path(pattern).c_str(), nullptr)) return true;
        DWORD error = GetLastError();
        if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) {
            fail_with(error, std::string());
            return false;
        }
    }
    errno = EEXIST;
    return false;
}

bool make_folder(const std::string& path) {
    // the folder takes the access list of the one it is in: in the profile, its owner's alone
    if (CreateDirectoryW(system_path(path).c_str(), nullptr)) return true;
    fail_with_last(std::string());
    return false;
}

bool remove_file(const std::string& path) {
    // A file with the read-only mark is refused with EACCES. One held open without delete sharing
    // gives EBUSY, and the path lets the holder be named.
    if (DeleteFileW(system_path(path).c_str())) return true;
    fail_with_last(path);
    return false;
}

bool rename_file(const std::string& from, const std::string& to) {
    // Unlike windows_replace, this carries nothing over from a replaced file: the moved one keeps
    // its own attributes.
    if (MoveFileExW(system_path(from).c_str(), system_path(to).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    fail_with(replace_error(GetLastError(), to), to);
    return false;
}

bool link_file(const std::string& from, const std::string& to) {
    // The system takes the new name first and the existing file second, the reverse of this
    // function. A taken name gives EEXIST.
    if (CreateHardLinkW(system_path(to).c_str(), system_path(from).c_str(), nullptr)) return true;
    fail_with_last(std::string());
    return false;
}

bool path_exists(const std::string& path) {
    // The attributes are those of the link itself, so a link whose target is gone counts as
    // existing here.
    return GetFileAttributesW(system_path(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool path_writable(const std::string& path) {
    // The read-only mark is all that is looked at. The access list can still refuse the write, so
    // true is a hint and the open must be checked.
    DWORD attributes = GetFileAttributesW(system_path(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        fail_with_last(std::string());
        return false;
    }
    // a folder's read-only mark says nothing of its files
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) && (attributes & FILE_ATTRIBUTE_READONLY)) {
        errno = EACCES;
        return false;
    }
    return true;
}

bool path_readable_writable(const std::string& path) {
    return path_writable(path);
}

bool read_link(const std::string&, std::string*) {
    // the system follows its own links when a file is opened
    return false;
}

bool list_folder(const std::string& folder, std::vector<folder_entry>& entries) {
    entries.clear();
    WIN32_FIND_DATAW found;
    // The basic level leaves out the short 8.3 names, which are not used here.
    HANDLE search = FindFirstFileExW((system_path(folder) + L"\\*").c_str(), FindExInfoBasic, &found,
                                     FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        // The root of an empty drive has no "." entry, so finding nothing means an empty folder. A
        // missing folder gives ERROR_PATH_NOT_FOUND and becomes ENOENT.
        if (error == ERROR_FILE_NOT_FOUND) return true;
        fail_with(error, std::string());
        return false;
    }
    do {
        // The search tells no file index, so the inode is 0 and must not be compared with the one
        // in a file_status. "." and ".." are listed too.
        entries.push_back(folder_entry{narrow(found.cFileName, wcslen(found.cFileName)), 0});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}

std::string absolute_path(const std::string& path) {
    // The system also resolves "." and "..", so "C:\a\..\b" gives "C:\b". The file need not exist.
    return narrow(full_wide_path(path));
}

std::string real_path(const std::string& path) {
    // No access rights are needed to ask for the name. Links are followed, because the reparse
    // flag is not set, so the result names the target.
    HANDLE handle = CreateFileW(system_path(path).c_str(), 0, share_all, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::string();
    std::wstring name(32768, L'\0');
    DWORD size = GetFinalPathNameByHandleW(handle, &name[0], static_cast<DWORD>(name.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(handle);
    // A result that does not fit is told by the size it would need, so a size at or above the
    // buffer's means that the name was not written.
    if (size == 0 || size >= name.size()) return std::string();
    name.resize(size);
    // The prefix is 8 characters long; "\\?\UNC\server\share" becomes "\\server\share", the form a
    // user writes.
    if (name.compare(0, 8, L"\\\\?\\UNC\\") == 0) return narrow(L"\\\\" + name.substr(8));
    if (name.compare(0, 4, L"\\\\?\\") == 0) return narrow(name.substr(4));
    return narrow(name);
}

std::string folder_of_path(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    // "C:name" lies in the current folder of drive C, so its folder is "C:"; a bare "name" gives
    // ".".
    if (slash == std::string::npos) return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
    // "C:\" and "\" are folders of their own
    if (slash == 0 || (slash == 2 && path[1] == ':')) return path.substr(0, slash + 1);
    return path.substr(0, slash);
}

std::string name_of_path(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    // Goes with folder_of_path: "C:name" is split into "C:" and "name".
    if (slash == std::string::npos) return path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
    return path.substr(slash + 1);
}

long process_id() {
    return static_cast<long>(GetCurrentProcessId());
}

bool process_ended(long id) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id));
    // An invalid parameter means that no process has this id. Another error, such as access
    // denied, means that one may be there, so it is not reported as ended.
    if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    // A process that has ended can still be opened while someone holds a handle to it, so its exit
    // code is asked as well.
    bool ended = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    CloseHandle(process);
    return ended;
}

std::string system_host_name() {
    wchar_t name[256] = {};
    // Going in, size is the room; coming back, it is the length without the terminator, which is
    // what narrow needs.
    DWORD size = 255;
    if (!GetComputerNameExW(ComputerNameDnsHostname, name, &size)) return std::string();
    return narrow(name, size);
}

std::string system_login_name() {
    wchar_t name[257] = {};
    DWORD size = 257;
    // Here the returned size includes the terminator: "ann" gives 4, and 3 units are converted. A
    // size of 1 would be an empty name.
    if (GetUserNameW(name, &size) && size > 1) return narrow(name, size - 1);
    if (const char* value = std::getenv("USERNAME"); value && *value) return value;
    return std::string();
}

bool local_time_of(std::time_t moment, std::tm* local) {
    // This runtime takes the destination first and returns 0 on success.
    return localtime_s(local, &moment) == 0;
}

std::string system_error_text(int error) {
    if (error != EBUSY) return std::strerror(error);
    // The names belong to the thread and to its latest EBUSY, so ask for the text on the thread
    // that failed and before another call fails.
    if (busy_programs.empty())
        return ostrel_tr("files", "another program has the file open; close it there and try again");
    return ostrel_arg(ostrel_tr("files", "%1 has the file open; close it there and try again"),
                      busy_programs);
}

// Windows has no such signal, so there is nothing to ignore.
void ignore_file_size_signal() {}

std::string system_settings_home() {
    // FOLDERID_RoamingAppData
    static const GUID roaming = {
        0x3EB685DB, 0x65F9, 0x4CF6, {0xA0, 0x3A, 0xE3, 0xEF, 0x65, 0x72, 0x9F, 0x3D}};
    // This folder can follow the user to other machines with a roaming profile, which suits
    // settings; system_state_home uses the one that stays on this machine.
    return known_folder(roaming);
}

std::string system_state_home() {
    // FOLDERID_LocalAppData
    static const GUID local = {0xF1B32785, 0x6FBA, 0x4FCF, {0x9D, 0x55, 0x7B, 0x8E, 0x7F, 0x15, 0x70, 0x91}};
    return known_folder(local);
}
