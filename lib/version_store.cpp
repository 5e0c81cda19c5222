/*
 * Keeps numbered, compressed copies of a file's earlier content in one folder per file, and lists,
 * reads back and thins them out. A path goes through find_history, which matches it to a history
 * folder by the inode or name in the folder's note; keep then writes a version there, while
 * scan_versions and read_version turn version files back into records and content. The state
 * folder and the limits are process-wide values, and with an empty state folder no history is
 * found or made. A save that replaces the file by rename has to be followed by note_saved_file,
 * since the note still names the old inode. Return values differ: keep, read_version and the
 * small-file writers answer true on failure, while the other reading helpers, parse_header and
 * write_deflated answer true on success.
 */
#include "lib/version_store.h"

#include "lib/file_replace.h"
#include "lib/file_stamp.h"
#include "lib/lib_tr.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

namespace {

// These words open the note and version files and are compared exactly when read, so a changed
// word makes files already in the store unreadable. As arrays their sizeof counts the closing
// null: history_word has 16 characters and sizeof 17, hence the "- 1" in read_note.
const char history_word[] = "ostrel-history 1";
const char version_word[] = "ostrel-version 1";
const char version_suffix[] = ".version";
const char summary_suffix[] = ".summary";
// A version's header, up to and including its empty line, must end within this many bytes: both
// scan_versions and read_version parse no more than that.
const size_t header_limit = 65536;
// a version's content is a setup file: what the reader takes at most, and more
const uint64_t content_limit = 4ull << 30;

// the open file of the store at path: never through a link, never waiting on a pipe, only a
// plain file of the user's own that no one else may write; -1 with *reason otherwise
int open_own_file(const std::string& path, file_status* status, std::string* reason) {
    int fd = open_file(path, file_open::read_own);
    if (fd < 0) {
        *reason = system_error_text(errno);
        return -1;
    }
    // The checks look at the opened file, not at the path again, so what is checked is what the
    // caller then reads. The mode test refuses a write bit for the group or for others: 0644
    // passes, 0664 does not.
    if (!status_of_open_file(fd, status) || !status->regular) {
        *reason = ostrel_tr("files", "not a regular file");
    } else if (!status->mine) {
        *reason = ostrel_tr("files", "belongs to another user");
    } else if (status->mode & 0022) {
        *reason = ostrel_tr("files", "may be written by others");
    } else {
        return fd;
    }
    close_file(fd);
    return -1;
}

// Reads to the end of the file in pieces of 16 KB. A file of exactly limit bytes is accepted; one
// byte more gives false, as does a read error, and bytes then holds only a part. An interrupted
// read is simply tried again.
bool read_all(int fd, std::string& bytes, size_t limit) {
    bytes.clear();
    char buffer[16384];
    for (;;) {
        ssize_t got = read_file(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (bytes.size() + static_cast<size_t>(got) > limit) return false;
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

// the file's path with its folder's links resolved, so that one file has one name here
// whatever folder the program ran from; the file itself as a save follows it
std::string full_path(const std::string& file) {
    std::string real = real_path(file);
    if (!real.empty()) return real;
    // A file that cannot be resolved, such as one not there yet, still gets a resolved folder with
    // its own name added. The test of real[1] avoids a double slash in the root folder: "/" and
    // "a.cfg" give "/a.cfg", "/srv" and "a.cfg" give "/srv/a.cfg".
    real = real_path(folder_of_path(file));
    if (!real.empty()) return real + (real[1] ? "/" : "") + name_of_path(file);
    return file;
}

// the store's folder ("versions" in the state folder), made when make; "" with *problem
// when there is none that is the user's own
std::string store_folder(bool make, std::string* problem) {
    const std::string& state = version_store_folder();
    if (state.empty()) {
        *problem = ostrel_tr("versions", "there is no state folder of your own to keep versions in");
        return std::string();
    }
    std::string reason = private_folder_problem(state);
    if (!reason.empty()) {
        *problem = ostrel_arg(ostrel_tr("versions", "the state folder %1 %2"), state, reason);
        return std::string();
    }
    const std::string store = state + "/versions";
    // A folder that already exists is no failure here, because the check that follows judges it
    // just like a new one.
    if (make && !make_folder(store) && errno != EEXIST) {
        *problem = file_reason(store, OSTREL_TR_NOOP("files", "cannot make the folder"), errno);
        return std::string();
    }
    reason = private_folder_problem(store);
    if (!reason.empty()) {
        // no store yet is no problem when only reading
        file_status status;
        // The path is looked at again because private_folder_problem gives only a text; this call
        // sets errno, which tells a store that is not there from one that is unusable.
        if (!make && !status_of_path(store, &status, file_look::not_links) && errno == ENOENT)
            return std::string();
        *problem = ostrel_arg(ostrel_tr("versions", "the version folder %1 %2"), store, reason);
        return std::string();
    }
    return store;
}

// what a history's "file" note says
struct history_note {
    // Both stay 0 when the file could not be looked at as the note was written; such a history can
    // be found by its path only.
    unsigned long long device = 0, inode = 0;
    std::string path;
};

// Takes the note apart by position and gives false for anything incomplete, upon which
// find_history passes over the folder.
bool read_note(const std::string& folder, history_note& note) {
    file_status status;
    std::string reason, text;
    int fd = open_own_file(folder + "/file", &status, &reason);
    if (fd < 0) return false;
    bool read = read_all(fd, text, 65536);
    close_file(fd);
    if (!read || text.compare(0, sizeof history_word - 1, history_word) != 0) return false;
    size_t line = text.find('\n');
    if (line == std::string::npos) return false;
    int used = 0;
    // %n gives the characters used up to the start of the path. In "ostrel-history 1\n2049
    // 131\n/srv/a.cfg\n" the first line break is at 16 and used is 9, so the path starts at 16 + 1
    // + 9 = 26.
    if (std::sscanf(text.c_str() + line + 1, "%llu %llu\n%n", &note.device, &note.inode, &used) != 2 ||
        used == 0)
        return false;
    size_t path_at = line + 1 + static_cast<size_t>(used);
    size_t path_end = text.find('\n', path_at);
    // The path must end in a line break and not be empty, so a note cut off within the path is
    // refused, not taken for a shorter path.
    if (path_end == std::string::npos || path_end == path_at) return false;
    note.path = text.substr(path_at, path_end - path_at);
    return true;
}

// writes text as folder/name: a temporary file first, renamed over the name once whole
bool write_small_file(const std::string& folder, const std::string& name, const std::string& text) {
    std::string pattern = folder + "/.tmp-XXXXXX";
    int fd = create_temporary_file(pattern);
    if (fd < 0) return true;
    // The content is flushed before the rename, so that the name does not come to stand for data
    // that has not reached the disk.
    bool failed = !write_whole(fd, text.data(), text.size(), ENOSPC) || file_calls().fsync(fd) != 0;
    // The close comes first in the expression so that it runs even after a failed write; the other
    // way round the descriptor would leak.
    failed = file_calls().close(fd) != 0 || failed;
    if (!failed && file_calls().rename(pattern.c_str(), (folder + "/" + name).c_str()) != 0) failed = true;
    if (failed) {
        // Removing the temporary file may change errno, which callers turn into the message for
        // the user.
        int saved = errno;
        remove_file(pattern);
        errno = saved;
        return true;
    }
    flush_folder(folder);
    return false;
}

// Replaces the whole note with the path and the device and inode found there now. When the file
// cannot be looked at, "0 0" is written, which the matching by inode leaves aside.
bool write_note(const std::string& folder, const std::string& path) {
    file_status status;
    unsigned long long device = 0, inode = 0;
    if (status_of_path(path, &status)) {
        device = status.device;
        inode = status.inode;
    }
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "\n%llu %llu\n", device, inode);
    return write_small_file(folder, "file", history_word + std::string(numbers) + path + "\n");
}

// true when the file a history noted lives on under another name in its folder: a file now
// at its old name is another one, with a history of its own
bool renamed_away(const history_note& note) {
    // Without a noted inode there is nothing to search for, so the history stays with its name.
    if (note.inode == 0) return false;
    file_status status;
    // The noted file is still at its noted name, so the folder need not be searched.
    if (status_of_path(note.path, &status) && status.inode == note.inode) return false;
    bool found = false;
    std::vector<folder_entry> entries;
    if (list_folder(folder_of_path(note.path), entries)) {
        for (const folder_entry& entry : entries) {
            // a listing that names no inodes: each file is looked at
            if (entry.inode != 0 && entry.inode != note.inode) continue;
            const std::string other = folder_of_path(note.path) + "/" + entry.name;
            // An inode number is unique only within one device, so the device is compared too. Say
            // the note has a.cfg with inode 131, b.cfg now has 131 and a new a.cfg has 140: the
            // answer is true, and find_history does not give the new a.cfg the history that
            // belongs to b.cfg.
            found = status_of_path(other, &status, file_look::not_links) && status.regular &&
                    status.inode == note.inode && status.device == note.device;
            if (found) break;
        }
    }
    return found;
}

// the history folder of file; made when make and there is none. "" with *problem when the
// store cannot be used, "" alone when the file has no history
std::string find_history(const std::string& file, bool make, std::string* problem) {
    const std::string store = store_folder(make, problem);
    if (store.empty()) return std::string();
    const std::string path = full_path(file);
    file_status status;
    bool exists = status_of_path(path, &status);
    std::string by_identity, by_name;
    std::vector<folder_entry> entries;
    if (!list_folder(store, entries)) {
        *problem = file_reason(store, OSTREL_TR_NOOP("files", "cannot read the folder"), errno);
        return std::string();
    }
    // The folders come in no particular order, so a match by name is only remembered while the
    // search goes on: a later match by inode still wins and ends the loop.
    for (const folder_entry& entry : entries) {
        const std::string& name = entry.name;
        if (name.compare(0, 2, "h-") != 0) continue;
        const std::string folder = store + "/" + name;
        // a history folder of someone else's (or a link) is never read
        if (!private_folder_problem(folder).empty()) continue;
        history_note note;
        if (!read_note(folder, note)) continue;
        // With a note of inode 131 at /srv/a.cfg, a file /srv/b.cfg with inode 131 on the same
        // device is the same file renamed. A hard link in another folder has the same inode but
        // fails the folder comparison, so it does not share the history this way.
        if (exists && note.inode != 0 && note.device == status.device && note.inode == status.inode &&
            folder_of_path(note.path) == folder_of_path(path)) {
            by_identity = folder;
            // renamed since: the note follows, so that the save's new inode is found by the name
            if (make && note.path != path) write_note(folder, path);
            break;
        }
        if (note.path == path && by_name.empty() && !renamed_away(note)) by_name = folder;
    }
    if (!by_identity.empty()) return by_identity;
    // When only looking up, an empty answer with *problem left alone means that the file has no
    // history yet.
    if (!by_name.empty() || !make) return by_name;
    std::string pattern = store + "/h-XXXXXXXXXXXX";
    if (!make_temporary_folder(pattern)) {
        *problem = file_reason(store, OSTREL_TR_NOOP("files", "cannot make the folder"), errno);
        return std::string();
    }
    // The note must be written at once: without it read_note fails for this folder and no later
    // search would find it.
    if (write_note(pattern, path)) {
        *problem = file_reason(pattern, OSTREL_TR_NOOP("files", "cannot write"), errno);
        return std::string();
    }
    return pattern;
}

// "000017.version" -> 17; 0 when the name is not a version's
unsigned number_of(const std::string& name, const char* suffix) {
    const size_t suffix_size = std::strlen(suffix);
    if (name.size() != 6 + suffix_size || name.compare(6, suffix_size, suffix) != 0) return 0;
    // The suffix starts with a dot, so a first non-digit at position 6 proves that the six
    // characters before it are digits. "000017.version" gives 17; "17.version" already fails the
    // length test, and "000000.version" gives 0 and so counts as no version.
    if (name.find_first_not_of("0123456789") != 6) return 0;
    return static_cast<unsigned>(std::strtoul(name.substr(0, 6).c_str(), nullptr, 10));
}

std::string version_name(unsigned number) {
    char name[32];
    std::snprintf(name, sizeof name, "%06u", number);
    return name;
}

// the header's "word value" lines; false when the header is not a version's
bool parse_header(const std::string& text, kept_version& version, size_t* content_at) {
    // sizeof version_word counts the closing null, which makes it just the length of the word plus
    // its line break: 17 for the 16 characters. The same number is then where the second line
    // starts.
    if (text.compare(0, sizeof version_word, std::string(version_word) + "\n") != 0) return false;
    size_t at = sizeof version_word;
    bool has_size = false, has_hash = false, has_stored = false;
    for (;;) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) return false;
        if (end == at) {
            *content_at = end + 1;
            // The empty line ends the header, and the content starts right after it. Size, hash
            // and stored must have been seen, since reading the content depends on them; the other
            // words may be missing, and unknown words are skipped.
            return has_size && has_hash && has_stored;
        }
        const std::string line = text.substr(at, end - at);
        size_t blank = line.find(' ');
        const std::string word = line.substr(0, blank);
        const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
        char* rest = nullptr;
        if (word == "time") {
            version.time = std::strtoll(value.c_str(), &rest, 10);
        } else if (word == "user") {
            version.user = value;
        } else if (word == "program") {
            version.program = value;
        } else if (word == "file") {
            version.file_name = value;
        } else if (word == "summary") {
            version.summary = value;
        } else if (word == "size" || word == "hash" || word == "stored") {
            // strtoull alone would take a sign or leading blanks, and "-5" would become a huge
            // number, so anything but digits is refused first.
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return false;
            uint64_t number = std::strtoull(value.c_str(), nullptr, 10);
            if (word == "size") version.size = number, has_size = true;
            if (word == "hash") version.hash = number, has_hash = true;
            if (word == "stored") version.stored = number, has_stored = true;
        }
        at = end + 1;
    }
}

// one line of a header: no line break may end it early
std::string header_value(std::string text) {
    // A line break in a login name or summary would start a line that parse_header reads as a
    // field of its own, and two in a row would end the header before its time.
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// deflates content into fd; false with errno
bool write_deflated(int fd, const std::string& content, uint64_t* stored) {
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK) {
        errno = ENOMEM;
        return false;
    }
    std::vector<unsigned char> out(1u << 18);
    const unsigned char* in = reinterpret_cast<const unsigned char*>(content.data());
    size_t left = content.size();
    bool failed = false;
    int flush = Z_NO_FLUSH;
    *stored = 0;
    // Each round offers an empty output buffer and writes what deflate put there, until the stream
    // ends. Input left over by a full buffer stays in the stream for the next round, and new input
    // is given only once the last piece is used up.
    do {
        if (stream.avail_in == 0 && flush == Z_NO_FLUSH) {
            // zlib counts input in a uInt, so larger content goes in by pieces of at most 1 GB:
            // 2.5 GB goes as 1, 1 and 0.5. Z_FINISH is set along with the last piece. Empty
            // content gives one piece of 0 bytes with Z_FINISH at once, which still makes a
            // complete stream.
            uInt piece = static_cast<uInt>(std::min<size_t>(left, 1u << 30));
            stream.next_in = const_cast<unsigned char*>(in);
            stream.avail_in = piece;
            in += piece;
            left -= piece;
            if (left == 0) flush = Z_FINISH;
        }
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        int result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR) {
            errno = EIO;
            failed = true;
            break;
        }
        size_t made = out.size() - stream.avail_out;
        if (!write_whole(fd, reinterpret_cast<const char*>(out.data()), made, ENOSPC)) {
            failed = true;
            break;
        }
        *stored += made;
        if (result == Z_STREAM_END) break;
    } while (true);
    deflateEnd(&stream);
    return !failed;
}

// the versions of a history folder, oldest first; the unreadable ones named
void scan_versions(const std::string& folder, version_list& list) {
    std::vector<folder_entry> entries;
    if (!list_folder(folder, entries)) {
        list.problem = file_reason(folder, OSTREL_TR_NOOP("files", "cannot read the folder"), errno);
        return;
    }
    std::vector<std::pair<unsigned, std::string>> names;
    for (const folder_entry& entry : entries)
        if (unsigned number = number_of(entry.name, version_suffix)) names.emplace_back(number, entry.name);
    // The folder listing has no promised order; trim_history and readers of the list rely on the
    // lowest number coming first.
    std::sort(names.begin(), names.end());
    for (const auto& [number, name] : names) {
        kept_version version;
        version.number = number;
        version.path = folder + "/" + name;
        file_status status;
        std::string reason;
        int fd = open_own_file(version.path, &status, &reason);
        if (fd >= 0) {
            std::string header(header_limit, '\0');
            // Only the start of the file is read, so a listing does not inflate any content.
            ssize_t got = read_file_at(fd, &header[0], header.size(), 0);
            close_file(fd);
            header.resize(got > 0 ? static_cast<size_t>(got) : 0);
            size_t content_at = 0;
            // The header's end plus the deflated size must be exactly the file's size, which finds
            // files cut short or grown. Damage within the content shows only in read_version.
            if (!parse_header(header, version, &content_at) || status.size != content_at + version.stored)
                reason = ostrel_tr("versions", "not a whole version");
        }
        if (!reason.empty()) {
            list.unreadable.push_back(name + ": " + reason);
            continue;
        }
        // From here on stored means the size of the whole file, header included, where the
        // header's own "stored" line gives the deflated content alone. trim_history adds up these
        // whole sizes.
        version.stored = status.size;
        // a summary worked out after the version was written
        const std::string summary_path = folder + "/" + version_name(number) + summary_suffix;
        fd = open_own_file(summary_path, &status, &reason);
        if (fd >= 0) {
            std::string text;
            // Only a text that ends in a line break, as set_version_summary writes it, takes the
            // place of the summary in the header.
            if (read_all(fd, text, 4096) && !text.empty() && text.back() == '\n') {
                text.pop_back();
                version.summary = header_value(text);
            }
            close_file(fd);
        }
        list.versions.push_back(std::move(version));
    }
}

// removes the oldest versions past the limits; the newest always stays
void trim_history(const std::string& folder) {
    // Unreadable version files are not in list.versions, so they neither count towards the limits
    // nor get removed.
    version_list list;
    scan_versions(folder, list);
    const version_limits limits = version_store_limits();
    uint64_t total = 0;
    for (const kept_version& version : list.versions)
        total += version.stored;
    size_t count = list.versions.size();
    for (const kept_version& version : list.versions) {
        // With a limit of 200 MB and versions of 90, 90 and 90 MB the total is 270: the oldest
        // goes, 180 is left and the loop ends. A single version of 300 MB stays, as count is then
        // 1.
        if (count <= 1 || (count <= limits.count && total <= limits.bytes)) break;
        remove_file(version.path);
        remove_file(folder + "/" + version_name(version.number) + summary_suffix);
        total -= version.stored;
        --count;
    }
}

// the highest number a version file of the folder has, readable or not
unsigned highest_number(const std::string& folder) {
    unsigned highest = 0;
    std::vector<folder_entry> entries;
    if (list_folder(folder, entries))
        for (const folder_entry& entry : entries)
            highest = std::max(highest, number_of(entry.name, version_suffix));
    return highest;
}

// Writes the version under a temporary name, gives it a number and then trims the history. True
// means that nothing was kept, with the reason in *error; kept is set only on success.
bool keep(const std::string& folder, const std::string& file, const std::string& content,
          const std::string& summary, const std::string& program, std::string* error, kept_version* kept) {
    // a folder named by the caller is checked again: it is read and written now
    std::string reason = private_folder_problem(folder);
    if (!reason.empty()) {
        *error = ostrel_arg(ostrel_tr("versions", "the version folder %1 %2"), folder, reason);
        return true;
    }
    kept_version version;
    version.time = static_cast<long long>(std::time(nullptr));
    version.user = login_name();
    version.program = program;
    version.summary = header_value(summary);
    version.file_name = full_path(file);
    version.size = content.size();
    version.hash = bytes_hash(content.data(), content.size());

    std::string temporary = folder + "/.tmp-XXXXXX";
    int fd = create_temporary_file(temporary);
    if (fd < 0) {
        *error = file_reason(folder, OSTREL_TR_NOOP("files", "cannot write"), errno);
        return true;
    }
    // the header gives the deflated size, known once it is written: a fixed width keeps its place
    auto header = [&](uint64_t stored) {
        char numbers[160];
        // Twenty digits hold the largest 64-bit number, so the header is the same length for each
        // value of stored: 0 and 1234 both take 20 characters. Without the fixed width the second
        // header would run into the content or leave a gap before it.
        std::snprintf(numbers, sizeof numbers, "\ntime %lld\nsize %llu\nhash %llu\nstored %020llu\n",
                      version.time, static_cast<unsigned long long>(version.size),
                      static_cast<unsigned long long>(version.hash), static_cast<unsigned long long>(stored));
        return version_word + std::string(numbers) + "user " + header_value(version.user) + "\nprogram " +
               header_value(program) + "\nfile " + header_value(version.file_name) + "\nsummary " +
               version.summary + "\n\n";
    };
    const std::string blank_header = header(0);
    uint64_t stored = 0;
    bool failed = !write_whole(fd, blank_header.data(), blank_header.size(), ENOSPC) ||
                  !write_deflated(fd, content, &stored);
    if (!failed) {
        // The header is written over the blank one at offset 0 now that the deflated size is
        // known, and the file is flushed before it gets a version's name.
        const std::string final_header = header(stored);
        failed = write_file_at(fd, final_header.data(), final_header.size(), 0) !=
                     static_cast<ssize_t>(final_header.size()) ||
                 file_calls().fsync(fd) != 0;
    }
    // errno is saved before the close, which could change it; a failed close counts only when
    // nothing failed earlier.
    int saved = errno;
    if (file_calls().close(fd) != 0 && !failed) {
        failed = true;
        saved = errno;
    }
    // the next free number: a link fails where a version stands, so two programs saving the
    // same file at once each get their own
    unsigned number = highest_number(folder) + 1;
    for (int tries = 0; !failed && tries < 100; ++tries, ++number) {
        // number_of accepts names of exactly six digits, so a version numbered above 999999 would
        // not be found again.
        if (number > 999999) {
            failed = true;
            saved = ENOSPC;
            break;
        }
        const std::string name = folder + "/" + version_name(number) + version_suffix;
        if (link_file(temporary, name)) {
            version.number = number;
            version.path = name;
            break;
        }
        // EEXIST means that the number is taken, and the loop goes on to the next one. Any other
        // error ends it through failed, unless the rename below succeeds.
        if (errno != EEXIST) {
            // a file system without hard links: a rename, which does not check for a version there
            if ((errno == EPERM || errno == ENOTSUP) && !path_exists(name) &&
                file_calls().rename(temporary.c_str(), name.c_str()) == 0) {
                version.number = number;
                version.path = name;
                break;
            }
            failed = true;
            saved = errno;
        }
    }
    // After a link this removes only the second name of the same file, and the version stays.
    // After a rename nothing is left under this name.
    remove_file(temporary);
    // A number still 0 without a failure means that all 100 numbers tried were taken, which is
    // reported as EEXIST.
    if (failed || version.number == 0) {
        *error = file_reason(folder, OSTREL_TR_NOOP("files", "cannot write"), failed ? saved : EEXIST);
        return true;
    }
    flush_folder(folder);
    // Counted as scan_versions does it, header and deflated content together, so a caller sees the
    // same figure as in a later listing.
    version.stored = blank_header.size() + stored;
    trim_history(folder);
    if (kept) *kept = version;
    return false;
}

} // namespace

// Handed out by reference so that the program can set it; it starts empty, and store_folder
// reports a problem until it is set.
std::string& version_store_folder() {
    static std::string folder;
    return folder;
}

version_limits& version_store_limits() {
    static version_limits limits;
    return limits;
}

version_limits version_limits_from(const std::string& count, const std::string& megabytes) {
    version_limits limits;
    // At most 12 digits are taken, so strtoull cannot overflow, and a refused text leaves the
    // default in place.
    auto number = [](const std::string& text, unsigned long long most, unsigned long long* value) {
        if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
            return false;
        *value = std::strtoull(text.c_str(), nullptr, 10);
        return *value >= 1 && *value <= most;
    };
    unsigned long long value = 0;
    if (number(count, 999999, &value)) limits.count = static_cast<unsigned>(value);
    // The upper bound of 1 << 30 megabytes keeps the shift within 64 bits, at 1 << 50 bytes. "200"
    // gives 209715200.
    if (number(megabytes, 1ull << 30, &value)) limits.bytes = static_cast<uint64_t>(value) << 20;
    return limits;
}

std::string login_name() {
    return system_login_name();
}

bool keep_version(const std::string& file, const std::string& content, const std::string& summary,
                  const std::string& program, std::string* error, kept_version* kept) {
    try {
        std::string problem;
        const std::string folder = find_history(file, true, &problem);
        if (folder.empty()) {
            *error = problem;
            return true;
        }
        return keep(folder, file, content, summary, program, error, kept);
    } catch (const std::bad_alloc&) {
        *error = ostrel_tr("versions", "not enough memory");
        return true;
    }
}

std::string version_history_folder(const std::string& file, bool make, std::string* problem) {
    try {
        return find_history(file, make, problem);
    } catch (const std::bad_alloc&) {
        *problem = ostrel_tr("versions", "not enough memory");
        return std::string();
    }
}

bool keep_version_in(const std::string& history, const std::string& file, const std::string& content,
                     const std::string& summary, const std::string& program, std::string* error,
                     kept_version* kept) {
    try {
        return keep(history, file, content, summary, program, error, kept);
    } catch (const std::bad_alloc&) {
        *error = ostrel_tr("versions", "not enough memory");
        return true;
    }
}

// The summary goes into a file of its own beside the version, whose bytes stay as they were
// written; a second call replaces the first summary.
bool set_version_summary(const kept_version& version, const std::string& summary) {
    if (version.path.empty()) return true;
    return write_small_file(folder_of_path(version.path), version_name(version.number) + summary_suffix,
                            header_value(summary) + "\n");
}

// Giving the history matters when the old file lives on under another name in the folder, for
// instance as a backup: its noted inode is then found there, renamed_away answers true, and a
// search by name would pass over this history. Without a history nothing is made, and failures are
// not reported.
void note_saved_file(const std::string& file, const std::string& history) {
    std::string problem;
    const std::string folder = history.empty() ? find_history(file, false, &problem) : history;
    if (folder.empty() || !private_folder_problem(folder).empty()) return;
    write_note(folder, full_path(file));
}

version_list list_versions(const std::string& file) {
    version_list list;
    try {
        list.folder = find_history(file, false, &list.problem);
        if (!list.folder.empty()) scan_versions(list.folder, list);
    } catch (const std::bad_alloc&) {
        // Versions gathered before memory ran out are dropped, so that a partial list is not taken
        // for the whole history.
        list.versions.clear();
        list.problem = ostrel_tr("versions", "not enough memory");
    }
    return list;
}

// The pointer leads into the list's own vector, so it holds only while that list lives and its
// versions are not changed.
const kept_version* find_version(const version_list& list, unsigned number) {
    for (const kept_version& version : list.versions)
        if (version.number == number) return &version;
    return nullptr;
}

bool read_version(const kept_version& version, std::string& content, std::string* error) {
    file_status status;
    std::string reason;
    int fd = open_own_file(version.path, &status, &reason);
    if (fd < 0) {
        *error = version.path + ": " + reason;
        return true;
    }
    std::string bytes;
    // The file's size is checked before reading, so that one far too large is refused without
    // filling memory first.
    bool read = status.size <= content_limit && read_all(fd, bytes, content_limit);
    close_file(fd);
    kept_version header;
    size_t content_at = 0;
    // The header is parsed afresh and must agree in size and hash with the listed version, so a
    // file exchanged since the listing is refused. The length test uses header.stored, the
    // deflated size, because version.stored counts the header as well.
    bool failed = !read || !parse_header(bytes.substr(0, header_limit), header, &content_at) ||
                  header.size > content_limit || header.size != version.size || header.hash != version.hash ||
                  content_at + header.stored != bytes.size();
    if (!failed) {
        try {
            content.assign(static_cast<size_t>(header.size), '\0');
        } catch (const std::bad_alloc&) {
            *error = version.path + ": " + ostrel_tr("versions", "not enough memory");
            return true;
        }
        z_stream stream{};
        failed = inflateInit(&stream) != Z_OK;
        if (!failed) {
            // pieces of at most 1 GB each way; the content never grows past its recorded size
            size_t in_at = content_at, out_at = 0;
            unsigned char spare = 0;
            int result = Z_OK;
            // Input is refilled when used up, and inflate writes straight into content. A stream
            // cut short ends the loop too: with no input left inflate makes no progress and
            // returns something other than Z_OK.
            for (;;) {
                if (stream.avail_in == 0 && in_at < bytes.size()) {
                    size_t piece = std::min<size_t>(bytes.size() - in_at, 1u << 30);
                    stream.next_in = reinterpret_cast<unsigned char*>(&bytes[in_at]);
                    stream.avail_in = static_cast<uInt>(piece);
                    in_at += piece;
                }
                // past the recorded size one spare byte: anything written there is too much
                size_t room = std::min<size_t>(content.size() - out_at, 1u << 30);
                uInt offered = room ? static_cast<uInt>(room) : 1;
                stream.next_out = room ? reinterpret_cast<unsigned char*>(&content[out_at]) : &spare;
                stream.avail_out = offered;
                result = inflate(&stream, Z_NO_FLUSH);
                size_t made = offered - stream.avail_out;
                if (!room && made) {
                    result = Z_DATA_ERROR;
                    break;
                }
                out_at += made;
                if (result != Z_OK) break;
            }
            // The stream must have reached its end, filled content exactly and used the last byte
            // of the file; bytes after the stream make the version count as damaged.
            failed = result != Z_STREAM_END || out_at != content.size() || stream.avail_in != 0 ||
                     in_at != bytes.size();
            inflateEnd(&stream);
        }
        failed = failed || bytes_hash(content.data(), content.size()) != header.hash;
    }
    if (failed) {
        *error = version.path + ": " + ostrel_tr("versions", "the version is damaged and cannot be read");
        return true;
    }
    return false;
}
