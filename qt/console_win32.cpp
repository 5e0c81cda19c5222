// The console of a window program on Windows: the program attaches to the console of the
// process that started it (cmd, PowerShell, or the console launcher ostrel-editor.com beside
// it) and writes its UTF-8 texts there as UTF-16 (WriteConsoleW: every character shows,
// whatever the console's code page); to a file or a pipe they go in the console's code
// page, as the console's own programs write them (UTF-8 where the console is set to 65001).
#include "qt/console.h"

#include <iostream>
#include <streambuf>
#include <string>

#include <windows.h>

namespace {

bool valid(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// UTF-8 text in, the console's characters out; a character cut by the end of a write
// waits for its other bytes
class console_buffer : public std::streambuf {
public:
    explicit console_buffer(DWORD which) : which_(which) { setp(buffer_, buffer_ + sizeof buffer_); }
    ~console_buffer() override { write_out(true); }
    console_buffer(const console_buffer&) = delete;
    console_buffer& operator=(const console_buffer&) = delete;

protected:
    int_type overflow(int_type c) override {
        if (write_out(false)) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return write_out(true) ? -1 : 0; }

private:
    // length of text without an unfinished UTF-8 sequence at its end
    static size_t whole_characters(const char* text, size_t size) {
        size_t start = size;
        for (size_t back = 0; back < 4 && start > 0; ++back) {
            unsigned char byte = static_cast<unsigned char>(text[start - 1]);
            if ((byte & 0xC0) != 0x80) {
                size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
                return size - (start - 1) < length ? start - 1 : size;
            }
            --start;
        }
        return size;
    }

    // writes what the buffer holds (all of it when whole, else up to the last whole
    // character); true when it could NOT be written
    bool write_out(bool whole) {
        size_t size = static_cast<size_t>(pptr() - pbase());
        size_t ready = whole ? size : whole_characters(pbase(), size);
        bool failed = ready > 0 && write_text(pbase(), ready);
        size_t rest = size - ready;
        for (size_t i = 0; i < rest; ++i)
            buffer_[i] = pbase()[ready + i];
        setp(buffer_, buffer_ + sizeof buffer_);
        pbump(static_cast<int>(rest));
        return failed;
    }

    bool write_text(const char* text, size_t size) {
        HANDLE handle = GetStdHandle(which_);
        if (!valid(handle)) return false; // nowhere to write: a window started without a console
        int length = MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(size), nullptr, 0);
        std::wstring wide(static_cast<size_t>(length), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text, static_cast<int>(size), &wide[0], length);
        DWORD mode = 0;
        if (GetConsoleMode(handle, &mode)) {
            DWORD written = 0;
            return !WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        }
        UINT code_page = GetConsoleOutputCP();
        if (code_page == 0) code_page = GetACP();
        std::string bytes;
        if (code_page == CP_UTF8) {
            bytes.assign(text, size);
        } else {
            int count = WideCharToMultiByte(code_page, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
            bytes.resize(static_cast<size_t>(count));
            WideCharToMultiByte(code_page, 0, wide.data(), length, &bytes[0], count, nullptr, nullptr);
        }
        DWORD written = 0;
        return !WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
               written != bytes.size();
    }

    DWORD which_;
    char buffer_[4096];
};

// the console's output for a standard handle the starter did not give
void fill_from_console(DWORD which) {
    if (valid(GetStdHandle(which))) return;
    HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
    if (valid(console)) SetStdHandle(which, console);
}

} // namespace

void use_starting_console() {
    // a window program has no console of its own; the handles its starter gave (a
    // redirection, or those of the console launcher) are kept, the others lead to the
    // starter's console
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        fill_from_console(STD_OUTPUT_HANDLE);
        fill_from_console(STD_ERROR_HANDLE);
    }
    static console_buffer out(STD_OUTPUT_HANDLE);
    static console_buffer err(STD_ERROR_HANDLE);
    std::cout.rdbuf(&out);
    std::cerr.rdbuf(&err);
}
