// A small program the tests start as "another process":
//   testhelper lock KIND FILE        holds FILE the way a CAD program holds an open drawing, prints
//                                    "locked", waits for its standard input to close, then exits.
//                                    KIND on Linux: ofd, posix or flock (the lock kinds), or
//                                    exclusive (the same as ofd); on Windows: exclusive (an open that
//                                    shares nothing, so that nobody else may even read the file),
//                                    or deny or any other word (an open that shares reading only)
//   testhelper args OUTFILE [ARG...] writes its working directory and then every argument, one a
//                                    line, to OUTFILE (complete or not at all)
// It uses no shell and no Qt, so what it reports is exactly what it was given.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

static void waitForStdinToClose() {
    char buf[64];
    while (std::fread(buf, 1, sizeof buf, stdin) > 0) {
    }
}

#ifdef _WIN32
// The arguments as given, in UTF-8: argv holds them in the ANSI code page, which may not hold them.
static std::string utf8(const wchar_t* w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    std::string s(n > 0 ? n - 1 : 0, '\0');
    if (n > 1)
        WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
    return s;
}
static std::wstring wide(const std::string& s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, nullptr, 0);
    std::wstring w(n > 0 ? n - 1 : 0, L'\0');
    if (n > 1)
        MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, w.data(), n);
    return w;
}

static int lockFile(const char* kind, const char* file) {
    // Others may read but not write or delete it: what a program editing the file allows. An
    // exclusive hold lets nobody in, as a program that keeps its own files to itself does.
    const DWORD share = std::strcmp(kind, "exclusive") == 0 ? 0 : FILE_SHARE_READ;
    HANDLE h = CreateFileW(wide(file).c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "open failed: %lu\n", GetLastError());
        return 2;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    waitForStdinToClose();
    CloseHandle(h);
    return 0;
}
#else
static int lockFile(const char* kind, const char* file) {
    const int fd = ::open(file, O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        std::perror("open");
        return 2;
    }
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    int r = -1;
    if (std::strcmp(kind, "ofd") == 0 || std::strcmp(kind, "exclusive") == 0)
        r = ::fcntl(fd, F_OFD_SETLK, &fl);
    else if (std::strcmp(kind, "posix") == 0)
        r = ::fcntl(fd, F_SETLK, &fl);
    else if (std::strcmp(kind, "flock") == 0)
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    if (r != 0) {
        std::perror("lock");
        return 3;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    waitForStdinToClose();
    ::close(fd);
    return 0;
}
#endif

static int writeArgs(int argc, char** argv) {
    const std::filesystem::path out(reinterpret_cast<const char8_t*>(argv[2]));
    std::filesystem::path tmp = out;
    tmp += ".part";
    std::error_code ec;
    {
        std::FILE* f = nullptr;
#ifdef _WIN32
        f = _wfopen(tmp.c_str(), L"wb");
#else
        f = std::fopen(tmp.c_str(), "wb");
#endif
        if (!f)
            return 2;
        const std::u8string cwd = std::filesystem::current_path(ec).u8string();
        std::fprintf(f, "%s\n", ec ? "?" : reinterpret_cast<const char*>(cwd.c_str()));
        for (int i = 3; i < argc; ++i)
            std::fprintf(f, "%s\n", argv[i]);
        std::fclose(f);
    }
    std::filesystem::rename(tmp, out, ec);
    return ec ? 3 : 0;
}

static int run(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "lock") == 0)
        return lockFile(argv[2], argv[3]);
    if (argc >= 3 && std::strcmp(argv[1], "args") == 0)
        return writeArgs(argc, argv);
    std::fprintf(stderr, "usage: testhelper lock KIND FILE | args OUTFILE [ARG...]\n");
    return 1;
}

int main(int argc, char** argv) {
#ifdef _WIN32
    int n = 0;
    wchar_t** w = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::string> args;
    for (int i = 0; i < n; ++i)
        args.push_back(utf8(w[i]));
    LocalFree(w);
    std::vector<char*> ptrs;
    for (std::string& a : args)
        ptrs.push_back(a.data());
    ptrs.push_back(nullptr);
    (void)argc;
    (void)argv;
    return run(n, ptrs.data());
#else
    return run(argc, argv);
#endif
}
