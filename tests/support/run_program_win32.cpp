// Running a program from a test on Windows. Under Wine a program of the Linux system the
// tests run on (xmllint: "/usr/bin/...") is started through Wine's "start /unix", its file
// arguments on drive Z: (the Linux root) given as Linux paths.
#include "tests/support/test_files.h"

#include <string>
#include <thread>

#include <windows.h>

namespace {

std::wstring wide(const std::string& text) {
    std::wstring result(text.size(), L'\0');
    result.resize(
        static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                &result[0], static_cast<int>(result.size()))));
    return result;
}

// one argument as the C runtime's command-line reader takes it back
std::wstring quoted(const std::wstring& argument) {
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

// "Z:\work\file.xml" as the Linux path "/work/file.xml"
std::string linux_path(const std::string& argument) {
    if (argument.size() < 3 || (argument[0] != 'Z' && argument[0] != 'z') || argument[1] != ':')
        return argument;
    std::string path = argument.substr(2);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

void drain(HANDLE pipe, std::string* sink) {
    char chunk[65536];
    DWORD got = 0;
    while (ReadFile(pipe, chunk, sizeof chunk, &got, nullptr) && got > 0)
        sink->append(chunk, got);
}

} // namespace

int run_program(const std::vector<std::string>& arguments, std::string* out, std::string* err) {
    if (arguments.empty()) return -1;
    std::wstring command;
    const bool of_linux = arguments[0].compare(0, 1, "/") == 0;
    if (of_linux) command = L"start.exe /wait /unix";
    for (const std::string& argument : arguments) {
        if (!command.empty()) command += L' ';
        command += quoted(wide(of_linux ? linux_path(argument) : argument));
    }
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE out_read = nullptr, out_write = nullptr, err_read = nullptr, err_write = nullptr;
    if (!CreatePipe(&out_read, &out_write, &inherit, 0)) return -1;
    if (!CreatePipe(&err_read, &err_write, &inherit, 0)) {
        CloseHandle(out_read);
        CloseHandle(out_write);
        return -1;
    }
    SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(err_read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out_write;
    startup.hStdError = err_write;
    PROCESS_INFORMATION process{};
    bool started = CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                  nullptr, &startup, &process);
    CloseHandle(out_write);
    CloseHandle(err_write);
    DWORD status = static_cast<DWORD>(-1);
    if (started) {
        // both pipes are read together, so neither fills up while the other is waited on
        std::thread errors(drain, err_read, err);
        drain(out_read, out);
        errors.join();
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(out_read);
    CloseHandle(err_read);
    return started ? static_cast<int>(status) : -1;
}
