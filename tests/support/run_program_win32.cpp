// Running a program from a test on Windows. Under Wine a program of the Linux system the
// tests run on (xmllint: "/usr/bin/...") is started through Wine's "start /unix", its file
// arguments on drive Z: (the Linux root) given as Linux paths; what it writes and its exit
// status come back through files, since its standard streams are not the Windows pipes.
#include "tests/support/test_files.h"

#include "lib/file_system.h"

#include <cstdlib>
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

// a program of the Linux system under Wine, through a shell that keeps its output in files
int run_linux_program(const std::vector<std::string>& arguments, std::string* out, std::string* err) {
    static unsigned count = 0;
    const std::string base =
        test_output_dir() + "/linux-run-" + std::to_string(process_id()) + "-" + std::to_string(++count);
    // the script in a file of its own: nothing in the command line but plain arguments
    const std::string linux_base = linux_path(base);
    if (!write_file(base + ".sh", "\"$@\" >'" + linux_base + ".out' 2>'" + linux_base + ".err'\necho $? >'" +
                                      linux_base + ".status'\n"))
        return -1;
    std::vector<std::string> shell = {"/bin/sh", linux_base + ".sh"};
    for (const std::string& argument : arguments)
        shell.push_back(linux_path(argument));
    std::wstring command = L"start.exe /wait /unix";
    for (const std::string& argument : shell)
        command += L" " + quoted(wide(argument));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &process))
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    // the shell may still be writing when start returns: its status file comes last
    std::string status;
    for (int waited = 0; waited < 6000 && (status = read_file(base + ".status")).empty(); ++waited)
        Sleep(10);
    *out += read_file(base + ".out");
    *err += read_file(base + ".err");
    for (const char* suffix : {".sh", ".out", ".err", ".status"})
        remove_file(base + suffix);
    return status.empty() ? -1 : std::atoi(status.c_str());
}

} // namespace

int run_program(const std::vector<std::string>& arguments, std::string* out, std::string* err) {
    if (arguments.empty()) return -1;
    if (arguments[0].compare(0, 1, "/") == 0) return run_linux_program(arguments, out, err);
    std::wstring command;
    for (const std::string& argument : arguments) {
        if (!command.empty()) command += L' ';
        command += quoted(wide(argument));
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
