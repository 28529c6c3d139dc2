// write_floor RATED OUTPUT
//
// Writes the lines of an already rated table to OUTPUT, created anew, one
// write per line and an fdatasync after each: what any run that keeps every
// finished row on disk has to do at the least. tablerater is timed against it.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

bool WriteAndFlush(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return fdatasync(fd) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_floor RATED OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::perror(argv[1]);
        return 1;
    }
    const std::string rated((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    unlink(argv[2]);
    const int fd = open(argv[2], O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        std::perror(argv[2]);
        return 1;
    }
    std::string_view rest = rated;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::size_t size = end == std::string_view::npos ? rest.size() : end + 2;
        if (!WriteAndFlush(fd, rest.substr(0, size))) {
            std::perror(argv[2]);
            return 1;
        }
        rest.remove_prefix(size);
    }
    return close(fd) == 0 ? 0 : 1;
}
