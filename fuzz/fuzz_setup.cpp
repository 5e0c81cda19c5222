// libFuzzer target: any bytes as a setup file, saved without an edit: nothing changes but
// what the editor's form requires. Then opened in the main window, every station
// confirmed in its dialogs, saved. Whatever the editor accepts must save and load back as
// the same tree; a difference aborts with both trees. Then the bytes are saved over a file
// once more with one system call of the save failing (the input chooses which: a write, a
// flush, a close, the rename, the truncation of a file written in place): the file must be
// the whole old or the whole new text, and no temporary file may remain.

#include "lib/file_replace.h"
#include "tests/support/file_form.h"
#include "tests/support/setup_round_trip.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <string>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// the file the main window opens, one per process, removed at exit; in the folder named by
// OSTREL_FUZZ_WORK_DIR (where a crashed run leaves it), else in /tmp
struct work_file {
    std::string path;
    work_file() {
        const char* folder = std::getenv("OSTREL_FUZZ_WORK_DIR");
        path = std::string(folder && *folder ? folder : "/tmp") + "/ostrel-fuzz-" +
               std::to_string(::getpid()) + ".xml";
    }
    ~work_file() {
        std::remove(path.c_str());
        ::rmdir((path + ".d").c_str());
    }
};
work_file work;

// the injected failure: the call of that kind whose number comes up fails
enum failing_call { fail_write, fail_fsync, fail_close, fail_rename, fail_truncate, fail_kinds };
failing_call failing = fail_write;
int calls_before_failure = 0;
bool short_writes = false;

bool fails_now(failing_call kind) {
    if (kind != failing) return false;
    return calls_before_failure-- == 0;
}

ssize_t injected_write(int fd, const void* data, size_t size) {
    if (fails_now(fail_write)) return errno = ENOSPC, -1;
    return ::write(fd, data, short_writes && size > 1 ? size / 2 : size);
}
int injected_fsync(int fd) {
    if (fails_now(fail_fsync)) return errno = EIO, -1;
    return ::fsync(fd);
}
int injected_close(int fd) {
    int result = ::close(fd);
    if (fails_now(fail_close)) return errno = EIO, -1;
    return result;
}
int injected_rename(const char* from, const char* to) {
    if (fails_now(fail_rename)) return errno = EXDEV, -1;
    return ::rename(from, to);
}
int injected_truncate(int fd, off_t size) {
    if (fails_now(fail_truncate)) return errno = EIO, -1;
    return ::ftruncate(fd, size);
}

std::string whole_file(const std::string& path) {
    std::string bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

// the names in folder that hold the mark of a temporary file
int temporaries(const std::string& folder) {
    int count = 0;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::string(entry->d_name).find(file_temporary_mark) != std::string::npos) ++count;
        ::closedir(dir);
    }
    return count;
}

void remove_temporaries(const std::string& folder) {
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::string(entry->d_name).find(file_temporary_mark) != std::string::npos)
                ::unlink((folder + "/" + entry->d_name).c_str());
        ::closedir(dir);
    }
}

void fail(const std::string& what) {
    std::fprintf(stderr, "failed save: %s\n", what.c_str());
    std::abort();
}

void save_with_a_failure(const uint8_t* data, size_t size) {
    if (size < 2) return;
    const std::string folder = work.path + ".d";
    ::mkdir(folder.c_str(), 0700);
    const std::string target = folder + "/setup.xml", link = folder + "/link.xml";
    const std::string old_text(reinterpret_cast<const char*>(data), size);
    const std::string new_text = old_text.substr(size / 2) + "<!-- saved -->\r\n" + old_text;
    std::remove(link.c_str());
    FILE* file = std::fopen(target.c_str(), "wb");
    if (!file) return;
    std::fwrite(old_text.data(), 1, old_text.size(), file);
    std::fclose(file);
    // a second link makes the save write in place
    bool in_place = data[0] & 0x80;
    if (in_place && ::link(target.c_str(), link.c_str()) != 0) return;
    failing = static_cast<failing_call>((data[0] & 0x7F) % fail_kinds);
    calls_before_failure = data[1] % 4;
    short_writes = data[1] & 0x80;

    file_calls().write = injected_write;
    file_calls().fsync = injected_fsync;
    file_calls().close = injected_close;
    file_calls().rename = injected_rename;
    file_calls().ftruncate = injected_truncate;
    std::string error;
    file_write_outcome outcome;
    bool failed = replace_file(target.c_str(), new_text, &error, &outcome);
    file_calls() = file_system_calls();

    std::string now = whole_file(target);
    if (failed && error.empty()) fail("no reason given");
    if (!failed && now != new_text) fail("reported written, but the file differs");
    if (failed && !outcome.touched && now != old_text) fail("reported untouched, but the file differs");
    if (failed && !in_place && now != old_text) fail("a replacement failed and the old file is not whole");
    // a save that could not be confirmed keeps the content it set aside, and says where
    bool kept = failed && error.find("is kept in ") != std::string::npos;
    if (!kept && temporaries(folder) != 0) fail("a temporary file remains");
    if (kept) remove_temporaries(folder);
    std::remove(link.c_str());
    std::remove(target.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string changed = unedited_save_change(reinterpret_cast<const char*>(data), size);
    if (!changed.empty()) {
        std::fprintf(stderr, "saved without an edit, yet changed: %s\n", changed.c_str());
        std::abort();
    }
    std::string difference = setup_round_trip(reinterpret_cast<const char*>(data), size, work.path);
    if (!difference.empty()) {
        std::fprintf(stderr, "%s\n", difference.c_str());
        std::abort();
    }
    save_with_a_failure(data, size);
    return 0;
}
