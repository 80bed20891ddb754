// The I/O floor of an export: reads the input once and writes the same files the export wrote, with the same sizes,
// by plain create and write, nothing else. Nothing a converter does to pages can cost less than this. With --whole,
// each file is written the way the export writes a page so that it is never seen half-written: as an unnamed file
// in the directory, linked under its name once complete.
//
//   quillmere_io_floor [--whole] INPUT OUTDIR < SIZES   (one line per file: its size in bytes)

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    const bool whole = argc == 4 && std::string(argv[1]) == "--whole";
    if (argc != 3 && !whole) {
        std::cerr << "usage: quillmere_io_floor [--whole] INPUT OUTDIR < SIZES\n";
        return 2;
    }
    const char* input = argv[argc - 2];
    const std::string dir = argv[argc - 1];
    std::vector<std::size_t> sizes;
    for (std::size_t size = 0; std::cin >> size;) sizes.push_back(size);

    std::vector<char> buffer(1 << 16, 'x');
    const int in = open(input, O_RDONLY);
    if (in < 0) return 1;
    while (read(in, buffer.data(), buffer.size()) > 0) {
    }
    close(in);

    const int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd < 0) return 1;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string name = "floor" + std::to_string(i) + ".html";
        const int fd = whole ? openat(dirFd, ".", O_WRONLY | O_TMPFILE, 0666)
                             : openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0) return 1;
        for (std::size_t left = sizes[i]; left > 0;) {
            const ssize_t n = write(fd, buffer.data(), left < buffer.size() ? left : buffer.size());
            if (n <= 0) return 1;
            left -= static_cast<std::size_t>(n);
        }
        if (whole && linkat(fd, "", dirFd, name.c_str(), AT_EMPTY_PATH) != 0) return 1;
        close(fd);
    }
    return 0;
}
