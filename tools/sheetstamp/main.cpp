// sheetstamp: writes the header checksum into data sheet files.
//
//     sheetstamp FILE.dba [FILE.dba ...]
//
// Each file is read through the same sheet reader and checksum code as the
// program uses; the checksum replaces the first cell of the title line (line
// 0, column 0) and nothing else of the file changes. The new file is written
// beside the old one and renamed over it, and is read back to confirm that
// its header test passes. Prints "<file>: <checksum>" per file; the exit
// status is 1 when any file could not be stamped, 2 without arguments.
#include "BVDataSheet.h"
#include "BVFil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The file kinds find their files in a directory set per file; the working
// directory never moves.
class FixedDirectory : public BVDirectoryService {
public:
    std::string currentDirectory() override
    {
        std::error_code ignored;
        return fs::current_path(ignored).string();
    }
    int changeDirectory(const std::string&) override { return -1; }
};

bool readBytes(const fs::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad()) return false;
    bytes = all.str();
    return true;
}

// Writes beside the target and renames over it, keeping the target's mode.
bool replaceFile(const fs::path& path, const std::string& bytes)
{
    std::string temp = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) ::fchmod(fd, info.st_mode & 07777);
    std::FILE* out = ::fdopen(fd, "wb");
    if (!out) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// The sheet of the file, read by the program's own reader.
void readSheet(BVDataSheet& sheet, BVFil& kind, const fs::path& path)
{
    BVFil::setDirectory(1, BVStr(path.parent_path().string().c_str()));
    kind.setBaseName(BVStr(path.stem().string().c_str()));
    kind.setExtension(BVStr(path.extension().string().c_str()));
    sheet.readTabDelimited(&kind);
}

bool stamp(const fs::path& given, BVFil& kind)
{
    std::error_code error;
    const fs::path path = fs::absolute(given, error);
    std::string bytes;
    if (error || !fs::is_regular_file(path, error) || !readBytes(path, bytes)) {
        std::cerr << given.string() << ": cannot be read\n";
        return false;
    }

    BVDataSheet sheet(BVStr(path.stem().string().c_str()));
    readSheet(sheet, kind, path);
    if (sheet.lineCount() < 1 || sheet.columnCount() < 2) {
        std::cerr << given.string()
                  << ": a data sheet needs a title line and at least two columns\n";
        return false;
    }
    const int checksum = sheet.computeChecksum();

    // The first cell of the first line ends at its tab or line end.
    const std::size_t end = bytes.find_first_of("\t\r\n");
    bytes.replace(0, end == std::string::npos ? bytes.size() : end, std::to_string(checksum));
    if (!replaceFile(path, bytes)) {
        std::cerr << given.string() << ": cannot be written\n";
        return false;
    }

    BVDataSheet check(BVStr(path.stem().string().c_str()));
    readSheet(check, kind, path);
    if (!check.checkHeader()) {
        std::cerr << given.string() << ": the stamped file fails its header test\n";
        return false;
    }
    std::cout << given.string() << ": " << checksum << '\n';
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: sheetstamp FILE.dba [FILE.dba ...]\n";
        return 2;
    }
    FixedDirectory directories;
    BVFil::setDirectoryService(&directories);
    BVFil kind("FILE_DBA", 1, "sheet", ".dba", "File with database sheet");

    bool allStamped = true;
    for (int i = 1; i < argc; ++i) allStamped = stamp(argv[i], kind) && allStamped;

    BVFil::setDirectoryService(nullptr);
    return allStamped ? 0 : 1;
}
