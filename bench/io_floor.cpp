// The I/O floor of an export: reads the input once and writes the same files the export wrote, with the same sizes,
// by plain create and write, nothing else. Nothing a converter does to pages can cost less than this.
//
//   quillmere_io_floor INPUT OUTDIR < SIZES   (one line per file: its size in bytes)

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: quillmere_io_floor INPUT OUTDIR < SIZES\n";
        return 2;
    }
    std::vector<std::size_t> sizes;
    for (std::size_t size = 0; std::cin >> size;) sizes.push_back(size);

    std::vector<char> buffer(1 << 16, 'x');
    const int in = open(argv[1], O_RDONLY);
    if (in < 0) return 1;
    while (read(in, buffer.data(), buffer.size()) > 0) {
    }
    close(in);

    const std::string dir = argv[2];
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string path = dir + "/floor" + std::to_string(i) + ".html";
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0) return 1;
        for (std::size_t left = sizes[i]; left > 0;) {
            const ssize_t n = write(fd, buffer.data(), left < buffer.size() ? left : buffer.size());
            if (n <= 0) return 1;
            left -= static_cast<std::size_t>(n);
        }
        close(fd);
    }
    return 0;
}
