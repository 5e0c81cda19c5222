// The modes' console on Windows, as a user meets it: the program started from cmd through its
// console launcher and directly, its output caught by a pipe as a redirection does.
#include <gtest/gtest.h>

#include <string>

#include <windows.h>

namespace {

struct run_result {
    DWORD status = 0;
    std::string output; // standard output and error, in the order written
};

// runs "cmd /c LINE" with standard output and error into one pipe
run_result run_in_cmd(const std::string& line) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read_end = nullptr, write_end = nullptr;
    EXPECT_TRUE(CreatePipe(&read_end, &write_end, &inherit, 0));
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = write_end;
    startup.hStdError = write_end;
    PROCESS_INFORMATION process{};
    std::string command = "cmd.exe /c \"" + line + "\"";
    run_result result;
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &process)) {
        ADD_FAILURE() << "cannot start cmd.exe";
        return result;
    }
    CloseHandle(write_end);
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read_end, buffer, sizeof buffer, &got, nullptr) && got > 0)
        result.output.append(buffer, got);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &result.status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(read_end);
    return result;
}

// UTF-8 text as a console of that code page shows it. cmd started without a window has a
// console of its own, in the system's OEM code page as a new console window has, unless
// "chcp" sets another.
std::string in_code_page(const std::string& text, UINT code_page = GetOEMCP()) {
    if (code_page == CP_UTF8) return text;
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<size_t>(MultiByteToWideChar(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], static_cast<int>(wide.size()))));
    std::string bytes(wide.size() * 4, '\0');
    bytes.resize(static_cast<size_t>(WideCharToMultiByte(code_page, 0, wide.data(),
                                                         static_cast<int>(wide.size()), &bytes[0],
                                                         static_cast<int>(bytes.size()), nullptr, nullptr)));
    return bytes;
}

const std::string probe = OSTREL_CONSOLE_PROBE;
const std::string line = "Stations \xC3\x9C"
                         "berlingen \xE2\x80\x93 2026.xml: 3 stations\n";

} // namespace

TEST(WindowsConsole, LauncherHandsOnOutputAndExitStatus) {
    for (int status : {0, 1, 2}) {
        run_result result = run_in_cmd("\"" + probe + ".com\" " + std::to_string(status));
        EXPECT_EQ(result.status, static_cast<DWORD>(status));
        EXPECT_NE(result.output.find(in_code_page(line)), std::string::npos) << result.output;
        EXPECT_NE(result.output.find("error: not found\n"), std::string::npos) << result.output;
    }
}

TEST(WindowsConsole, Utf8ConsoleGetsUtf8) {
    run_result result = run_in_cmd("chcp 65001 >nul & \"" + probe + ".com\" 0");
    EXPECT_EQ(result.status, 0u);
    EXPECT_NE(result.output.find(line), std::string::npos) << result.output;
}

TEST(WindowsConsole, WindowProgramWritesToItsRedirection) {
    // started directly (as "ostrel-editor.exe"), the window program keeps the handles cmd
    // gives it
    run_result result = run_in_cmd("\"" + probe + ".exe\" 2");
    EXPECT_EQ(result.status, 2u);
    EXPECT_NE(result.output.find(in_code_page(line)), std::string::npos) << result.output;
}

TEST(WindowsConsole, LongOutputKeepsEveryCharacter) {
    // three-byte characters across the console buffer's 4,096 bytes: none is cut in two
    run_result result = run_in_cmd("\"" + probe + ".com\" 0 long");
    std::string dashes;
    for (int i = 0; i < 3000; ++i)
        dashes += "\xE2\x80\x93";
    EXPECT_NE(result.output.find(in_code_page(dashes + "\n")), std::string::npos);
}
