// ostrel-editor.com, the console launcher beside the window program ostrel-editor.exe.
// cmd and PowerShell find the .com first when the user types "ostrel-editor": it starts the
// .exe with the same command line and the same standard handles, waits for it and returns
// its exit status, so that a mode's output and exit status reach the console (a window
// program alone would return to the prompt at once). A double-click starts the .exe itself,
// without any console window.
#include <string>

#include <windows.h>

int main() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0) return 2;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    size_t dot = path.find_last_of(L'.');
    if (dot == std::wstring::npos || path.find_first_of(L"\\/", dot) != std::wstring::npos) return 2;
    path.replace(dot, std::wstring::npos, L".exe");

    // Ctrl+C reaches the program in the same console: the launcher waits for it to end
    SetConsoleCtrlHandler(nullptr, TRUE);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    std::wstring command_line = GetCommandLineW();
    if (!CreateProcessW(path.c_str(), &command_line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::wstring text = L"ostrel-editor: cannot start " + path + L"\n";
        DWORD written = 0;
        WriteConsoleW(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
                      nullptr);
        return 2;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 2;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
