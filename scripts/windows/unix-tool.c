// Under Wine, TOOL.exe runs this machine's TOOL (the PDF readers and Python the tests use as independent
// readers) and waits for it. Wine gives a Windows program no handle that waits for a Linux process,
// so unix-tool.sh, beside this program, writes the tool's output and then its exit code to files,
// which this program hands on as its own.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <wchar.h>

static int passOn(const wchar_t *file, FILE *to)
{
    FILE *from = _wfopen(file, L"rb");
    if (!from)
        return 0;
    char buffer[65536];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, from)) > 0)
        fwrite(buffer, 1, got, to);
    fclose(from);
    DeleteFileW(file);
    return 1;
}

int wmain(int argc, wchar_t **argv)
{
    wchar_t self[MAX_PATH], script[MAX_PATH], temp[MAX_PATH], out[MAX_PATH], err[MAX_PATH], done[MAX_PATH];
    GetModuleFileNameW(NULL, self, MAX_PATH);
    wchar_t *name = wcsrchr(self, L'\\') + 1;
    wchar_t tool[MAX_PATH];
    wcscpy(tool, name);
    wchar_t *dot = wcsrchr(tool, L'.');
    if (dot)
        *dot = 0;
    *name = 0;
    swprintf(script, MAX_PATH, L"%lsunix-tool.sh", self);
    GetTempPathW(MAX_PATH, temp);
    const DWORD id = GetCurrentProcessId();
    swprintf(out, MAX_PATH, L"%lsunix-tool-%lu.out", temp, id);
    swprintf(err, MAX_PATH, L"%lsunix-tool-%lu.err", temp, id);
    swprintf(done, MAX_PATH, L"%lsunix-tool-%lu.done", temp, id);

    static wchar_t command[32768];
    int n = swprintf(command, 32768, L"\"%ls\" %ls \"%ls\" \"%ls\" \"%ls\"", script, tool, out, err, done);
    for (int i = 1; i < argc && n > 0; ++i)
        n += swprintf(command + n, 32768 - n, L" \"%ls\"", argv[i]);
    STARTUPINFOW start = {sizeof start};
    PROCESS_INFORMATION process;
    if (!CreateProcessW(NULL, command, NULL, NULL, FALSE, 0, NULL, NULL, &start, &process)) {
        fwprintf(stderr, L"%ls: cannot start %ls (error %lu)\n", tool, script, GetLastError());
        return 127;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    // Two minutes at most, as a hung reader would otherwise hang the test.
    for (int waited = 0; GetFileAttributesW(done) == INVALID_FILE_ATTRIBUTES; waited += 10) {
        if (waited > 120000) {
            fwprintf(stderr, L"%ls: no end after two minutes\n", tool);
            return 126;
        }
        Sleep(10);
    }
    _setmode(_fileno(stdout), _O_BINARY); // the bytes as the tool wrote them
    passOn(out, stdout);
    passOn(err, stderr);
    int code = 1;
    FILE *d = _wfopen(done, L"r");
    if (d) {
        if (fscanf(d, "%d", &code) != 1)
            code = 1;
        fclose(d);
    }
    DeleteFileW(done);
    return code;
}
