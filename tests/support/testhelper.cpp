// A small program the tests start as "another process":
//   testhelper lock ofd|posix|flock FILE   takes a write lock on FILE, prints "locked", waits
//                                          for its standard input to close, then exits
//   testhelper args OUTFILE [ARG...]       writes its working directory and then every argument,
//                                          one a line, to OUTFILE (complete or not at all)
// It uses no shell and no Qt, so what it reports is exactly what it was given.
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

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
    if (std::strcmp(kind, "ofd") == 0)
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
    char buf[64];
    while (::read(0, buf, sizeof buf) > 0) {
    }
    ::close(fd);
    return 0;
}

static int writeArgs(int argc, char** argv) {
    const std::string out = argv[2];
    const std::string tmp = out + ".part";
    FILE* f = std::fopen(tmp.c_str(), "w");
    if (!f)
        return 2;
    char cwd[4096];
    std::fprintf(f, "%s\n", ::getcwd(cwd, sizeof cwd) ? cwd : "?");
    for (int i = 3; i < argc; ++i)
        std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    return std::rename(tmp.c_str(), out.c_str()) == 0 ? 0 : 3;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "lock") == 0)
        return lockFile(argv[2], argv[3]);
    if (argc >= 3 && std::strcmp(argv[1], "args") == 0)
        return writeArgs(argc, argv);
    std::fprintf(stderr, "usage: testhelper lock ofd|posix|flock FILE | args OUTFILE [ARG...]\n");
    return 1;
}
