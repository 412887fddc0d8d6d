// Stands in for the web browser in the wine prefix the Windows tests run in: the shell starts
// it with the address it was asked to open, and it appends that address, one line, to the log
// file named first. Usage: page_recorder LOG ADDRESS

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    std::FILE *log = std::fopen(argv[1], "ab");
    if (!log)
        return 1;
    const bool written = std::fprintf(log, "%s\n", argv[2]) > 0;
    return std::fclose(log) == 0 && written ? 0 : 1;
}
