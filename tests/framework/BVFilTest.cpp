/*
 * Drives the class that turns a kind number, a base name and an extension into a path and then
 * measures, reads and writes the file there. The fixture builds a start and a projects directory
 * under a temporary root, and a fake directory service names start as the current one. Paths are
 * put together when asked for, so later changes to the directory table or the project name reach
 * kinds that already exist. That table, the project name, the translated texts and the registry
 * are shared by the whole process; tests that change the project name put it back.
 */
#include "BVFil.h"
#include "BVMLing.h"
#include "BVSTable.h"
#include "BVTokenizer.h"

#include "FrameworkTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// A start directory with a "projects" directory beside it, as installed.
class FileKindTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so root exists here, while the directory
    // service so far holds only the path of start.
    FileKindTest()
    {
        fs::create_directory(start());
        fs::create_directory(projects());
    }

    std::string start() const { return root.path() + "/start"; }
    std::string projects() const { return root.path() + "/projects"; }

    ScopedErrorLog log;
    TempDir root;
    // Its initializer calls root.path(), so root must be declared above it.
    FakeDirectoryService directories{root.path() + "/start"};
    ScopedDirectories scope{&directories};
};

TEST_F(FileKindTest, SetUpKeepsTheStartDirectoryAndMovesToProjectsBesideIt)
{
    EXPECT_EQ(BVFil::directoryOfKind(0), (projects() + "/").c_str());
    EXPECT_EQ(BVFil::directoryOfKind(1), (start() + "/").c_str());
    EXPECT_EQ(BVFil::directoryOfKind(2), (projects() + "/").c_str());
    EXPECT_EQ(BVFil::directoryOfKind(3), (start() + "/").c_str());
    // Numbers outside 0 to 3 fall back to kind 3.
    EXPECT_EQ(BVFil::directoryOfKind(9), BVFil::directoryOfKind(3));
    EXPECT_EQ(BVFil::directoryOfKind(-1), BVFil::directoryOfKind(3));
    EXPECT_EQ(directories.cwd, projects());
    // The set-up runs once.
    BVFil::directoryOfKind(0);
    // One change of directory for all the queries above: the first query does the set-up and the
    // later ones read the stored table.
    EXPECT_EQ(directories.changes, (std::vector<std::string>{"../projects"}));
}

TEST_F(FileKindTest, WithoutAProjectsDirectoryEveryKindIsTheStartDirectory)
{
    // The change to projects now fails, so kinds 0 and 2 keep the start directory as well and the
    // current directory does not move.
    fs::remove(projects());
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_EQ(BVFil::directoryOfKind(kind), (start() + "/").c_str()) << kind;
    EXPECT_EQ(directories.cwd, start());
}

TEST_F(FileKindTest, TheProjectsDirectoryNameIsTranslatableButStaysBesideTheStart)
{
    BVMLing* name = BVMLing::getOrCreate("projects", nullptr);
    name->setText("Projekte");
    BVFil::directoryOfKind(0);
    // Without effect until resetDirectories makes the next query repeat the set-up with this text.
    name->setText("../../etc");
    BVFil::resetDirectories();
    RecordCount records;
    BVFil::directoryOfKind(0);
    // The text entry is shared with other tests, so its usual text is put back.
    name->setText("projects");
    // Neither directory exists under root, so the fake's list holds attempts, failed ones
    // included.
    ASSERT_EQ(directories.changes.size(), 2u);
    EXPECT_EQ(directories.changes[0], "../Projekte");
    // Both separators in the name became underscores. Only the ../ put in front by the set-up
    // leads out of the start directory.
    EXPECT_EQ(directories.changes[1], "../.._.._etc");
    EXPECT_EQ(records.warnings(), 1);
}

TEST_F(FileKindTest, FullPathsFollowModeBaseNameAndProjectName)
{
    const BVStr savedProject = BVFil::getProjectName();
    std::unique_ptr<BVFil> data(new BVFil("FK_DBA", 1, "units", ".dba", "Database sheet"));
    // Kind 3 takes its base name from the project name, while the kind 1 object above keeps the
    // one it was given.
    std::unique_ptr<BVFil> project(new BVFil("FK_INP", 3, "", ".zel", "Input file"));
    EXPECT_EQ(data->getFullPath(), (start() + "/units.dba").c_str());
    EXPECT_EQ(data->getDirectory(), (start() + "/").c_str());
    EXPECT_EQ(data->getId(), "FK_DBA");
    EXPECT_EQ(data->getMode(), 1);
    EXPECT_EQ(data->classId(), BV_FIL);
    EXPECT_STREQ(data->className(), "BVFil");

    BVFil::setProjectName("line");
    EXPECT_EQ(project->getFullPath(), (start() + "/line.zel").c_str());
    // The project object already exists and still follows the new name at its next query.
    BVFil::setProjectName("other");
    EXPECT_EQ(project->getBaseName(), "other");
    EXPECT_EQ(project->getFullPath(), (start() + "/other.zel").c_str());
    EXPECT_EQ(BVFil::getProjectName(), "other");

    data->setBaseName("dntable");
    data->setExtension(".txt");
    EXPECT_EQ(data->getFullPath(), (start() + "/dntable.txt").c_str());
    // Changing the table entry moves the existing object too, and the path gets its closing
    // separator.
    BVFil::setDirectory(3, "/elsewhere");
    EXPECT_EQ(project->getFullPath(), "/elsewhere/other.zel");

    // An empty base name takes the text of "TXT_UNNAMED".
    BVMLing::getOrCreate("TXT_UNNAMED", "Unnamed");
    std::unique_ptr<BVFil> unnamed(new BVFil("FK_UNNAMED", 1, "", ".scr", "x"));
    EXPECT_EQ(unnamed->getBaseName(), BVMLing::text("TXT_UNNAMED", nullptr));
    BVFil::setProjectName(savedProject);
}

TEST_F(FileKindTest, NamesFromOutsideDataNeverLeaveTheirDirectory)
{
    const BVStr savedProject = BVFil::getProjectName();
    std::unique_ptr<BVFil> kind(new BVFil("FK_SAFE", 1, "base", ".lng", "Help texts"));
    struct Case {
        const char* given;
        const char* used;
    };
    // Each slash or backslash becomes an underscore, so the three slashes of the first name give
    // .._.._etc_passwd. Dots stay, as in a.b, except that a name of just two dots becomes two
    // underscores.
    const Case cases[] = {{"../../etc/passwd", ".._.._etc_passwd"},
                          {"..\\x", ".._x"},
                          {"..", "__"},
                          {"/abs", "_abs"},
                          {"uk", "uk"},
                          {"a.b", "a.b"}};
    for (const Case& c : cases) {
        RecordCount records;
        kind->setBaseName(c.given);
        EXPECT_EQ(kind->getBaseName(), c.used);
        EXPECT_EQ(kind->getFullPath(), (start() + "/" + c.used + ".lng").c_str());
        // A warning is due exactly when the name had to be altered. The check stands before
        // setProjectName so that it covers setBaseName alone.
        EXPECT_EQ(records.warnings(), std::string(c.given) == c.used ? 0 : 1) << c.given;
        BVFil::setProjectName(c.given);
        EXPECT_EQ(BVFil::getProjectName(), c.used);
    }
    BVFil::setProjectName(savedProject);
}

TEST_F(FileKindTest, SetDirectoryNormalisesSeparatorsAndEndsInOne)
{
    struct Case {
        int kind;
        const char* given;
        int read;
        const char* stored;
    };
    const Case cases[] = {{3, "C:/a/b", 3, "C:/a/b/"},
                          {3, "C:\\a\\", 3, "C:/a/"},
                          {0, "/home/user/plant", 0, "/home/user/plant/"},
                          {2, "", 2, ""},
                          {7, "/x", 3, "/x/"}};
    for (const Case& c : cases) {
        BVFil::setDirectory(c.kind, c.given);
        EXPECT_EQ(BVFil::directoryOfKind(c.read), c.stored) << c.given;
    }
}

TEST_F(FileKindTest, SplitPathSplitsWindowsAndLinuxPaths)
{
    struct Case {
        const char* path;
        const char* directory;
        const char* name;
        const char* extension;
    };
    // The directory runs through the last slash, backslash, colon or tilde, and the extension
    // starts at the first dot after it. So name.tar.gz has the extension .tar.gz, and the dot in
    // my.dir is not taken for one. The three parts joined give the path again.
    const Case cases[] = {{"C:\\work\\line.zel", "C:\\work\\", "line", ".zel"},
                          {"file", "", "file", ""},
                          {"C:file.x", "C:", "file", ".x"},
                          {".cfg", "", "", ".cfg"},
                          {"name.tar.gz", "", "name", ".tar.gz"},
                          {"/home/user/line.zel", "/home/user/", "line", ".zel"},
                          {"/home/my.dir/line", "/home/my.dir/", "line", ""},
                          {"~backup.zel", "~", "backup", ".zel"},
                          {"", "", "", ""}};
    for (const Case& c : cases) {
        // Filled beforehand so that a part left unset by splitPath shows up as "old".
        BVStr directory("old"), name("old"), extension("old");
        BVFil::splitPath(c.path, directory, name, extension);
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
}

TEST_F(FileKindTest, ShortPathCutsALongDirectory)
{
    std::unique_ptr<BVFil> kind(new BVFil("FK_SHORT", 3, "", ".zel", "Input file"));
    const BVStr savedProject = BVFil::getProjectName();
    BVFil::setProjectName("line");
    BVFil::setDirectory(3, "C:\\projects\\area\\");
    // The directory C:/projects/area/ has 17 characters and is shown whole at limit 17. Below
    // that, limit n keeps the first n + 1 characters, then adds three dots, a blank and the file
    // name: 10 keeps the 11 of C:/projects, and 16 keeps all 17.
    EXPECT_EQ(kind->getShortPath(10), "C:/projects... line.zel");
    EXPECT_EQ(kind->getShortPath(17), "C:/projects/area/line.zel");
    EXPECT_EQ(kind->getShortPath(16), "C:/projects/area/... line.zel");
    BVFil::setProjectName(savedProject);
}

TEST_F(FileKindTest, CountingAndReadingTakeCRLFAsOneLineEnd)
{
    struct Case {
        const char* name;
        const char* bytes;  // null: no file
        int count;
        const char* text;   // null: nothing read
    };
    // The count is of characters as read, with CR LF as one: a, CR LF, b is 3. A lone CR counts
    // and stays in the text, so lone_cr gives a, CR, b and two line ends, which is 5. A missing
    // file gives -1 and null, an empty one 0 and an empty text.
    const Case cases[] = {{"missing", nullptr, -1, nullptr},
                          {"empty", "", 0, ""},
                          {"one", "a", 1, "a"},
                          {"crlf", "a\r\nb", 3, "a\nb"},
                          {"lone_cr", "a\rb\r\n\r\n", 5, "a\rb\n\n"}};
    std::unique_ptr<BVFil> kind(new BVFil("FK_COUNT", 1, "missing", ".txt", "x"));
    for (const Case& c : cases) {
        if (c.bytes) writeFileBytes(start() + "/" + c.name + ".txt", c.bytes);
        kind->setBaseName(c.name);
        EXPECT_EQ(kind->countChars(), c.count) << c.name;
        const char* text = kind->readAll();
        if (c.text)
            EXPECT_STREQ(text, c.text) << c.name;
        else
            EXPECT_EQ(text, nullptr) << c.name;
    }
    // A directory of the name is no file.
    fs::create_directory(start() + "/dir.txt");
    // The kind was built for another name; the new base name alone makes the next calls look at
    // the directory.
    kind->setBaseName("dir");
    EXPECT_EQ(kind->countChars(), -1);
    EXPECT_EQ(kind->readAll(), nullptr);
}

// Found by feeding generated files to the readers: everything after a NUL
// byte was lost without a word. Such a file is reported and nothing of it is
// read, by the kind itself and by the readers built on it. A UTF-16 text
// (a byte-order mark, or every second byte a NUL) is told as what it is: not
// a text in the single-byte encoding the program reads.
TEST_F(FileKindTest, AFileWithANulByteIsReportedAsDamagedAndNotRead)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* offset;  // of the NUL byte in the file as it lies on disk; null for UTF-16
    };
    // Builds the same line as UTF-16 in both byte orders: marked starts with FF FE and has the NUL
    // after each character, unmarked has no mark and the NUL before it.
    std::string marked = "\xFF\xFE", unmarked;
    for (const char c : std::string("Type\tSI\n")) {
        marked += std::string{c, '\0'};
        unmarked += std::string{'\0', c};
    }
    // The lengths are given because a string built from the literal alone would stop at the first
    // NUL. Offsets count bytes on disk with CR and LF apart: in after_crlf the bytes a, tab, b,
    // CR, LF, c take 0 to 5, so the NUL is at 6.
    const Case cases[] = {{"first", std::string("\0abc", 4), "0"},
                          {"after_crlf", std::string("a\tb\r\nc\0d\te\n", 11), "6"},
                          {"last", std::string("Type\tSI\n\0", 9), "8"},
                          {"marked", marked, nullptr},
                          {"unmarked", unmarked, nullptr},
                          {"mark_alone", "\xFE\xFF", nullptr}};
    std::unique_ptr<BVFil> kind(new BVFil("FK_NUL", 1, "first", ".dba", "x"));
    for (const Case& c : cases) {
        const std::string path = start() + "/" + c.name + ".dba";
        writeFileBytes(path, c.bytes);
        kind->setBaseName(c.name);
        RecordCount records;
        EXPECT_EQ(kind->readAll(), nullptr) << c.name;
        // Taken right after readAll, before the other readers below go to the same file again.
        EXPECT_EQ(records.fatals(), 1) << c.name;
        const std::string expected =
            c.offset ? "Damaged file " + path + ": a NUL byte at offset " + c.offset + ", the file is not read"
                     : "File " + path + " is not a text file in the expected encoding (UTF-16 instead of "
                                        "Windows-1252), the file is not read";
        EXPECT_NE(log.contents().find(expected), std::string::npos) << c.name;
        EXPECT_EQ(kind->readText(), nullptr) << c.name;
        // readText leaves the reason in lastError, worded without the path that the logged record
        // carries.
        EXPECT_EQ(kind->lastError(),
                  c.offset ? std::string("a NUL byte at offset ") + c.offset + ", the file is damaged"
                           : "it is not a text file in the expected encoding (UTF-16 instead of Windows-1252)")
            << c.name;

        BVSTable sheet(c.name);
        sheet.readTabDelimited(kind.get());
        EXPECT_EQ(sheet.lineCount(), 0) << c.name;
        BVTokenizer tokenizer(kind.get());
        // The tokenizer hands out one error token and then null, so a loop that reads until null
        // comes to an end.
        EXPECT_STREQ(tokenizer.getToken(), "%BRIV_ERROR") << c.name;
        EXPECT_EQ(tokenizer.getToken(), nullptr) << c.name;
    }
}

// A path that is no regular file is never opened: a named pipe would keep
// the program waiting for a writer for good. Measuring gives -1, reading
// gives nothing with the reason, and readAll tells it in a notice.
TEST_F(FileKindTest, APathThatIsNoRegularFileIsNeverOpened)
{
    // Collects the notices, which are the only sign here that tells readAll from readText.
    FakeShell shell;
    ScopedShell installed{&shell};
    // Opening the pipe would block: the alarm ends the test instead.
    ::alarm(20);
    // The pipe has no writer, so a plain open for reading would wait without end; the alarm set
    // above then ends the whole test process.
    ASSERT_EQ(::mkfifo((start() + "/pipe.flg").c_str(), 0600), 0);
    fs::create_directory(start() + "/folder.flg");
    std::unique_ptr<BVFil> kind(new BVFil("FK_PIPE", 1, "pipe", ".flg", "x"));
    for (const auto& [name, what] : {std::pair<const char*, std::string>{"pipe", "a named pipe"},
                                     std::pair<const char*, std::string>{"folder", "a directory"}}) {
        SCOPED_TRACE(name);
        kind->setBaseName(name);
        const std::string path = start() + "/" + name + ".flg";
        const std::string reason = "it is " + what + ", not a regular file";
        shell.notices.clear();
        EXPECT_EQ(kind->countChars(), -1);
        EXPECT_EQ(kind->open("r"), nullptr);
        EXPECT_EQ(kind->lastError(), reason);
        EXPECT_EQ(kind->readText(), nullptr);
        EXPECT_EQ(kind->lastError(), reason);
        // A path that exists but is no regular file does not count as missing. That difference
        // decides whether readAll gives a notice.
        EXPECT_FALSE(kind->lastReadMissing());
        EXPECT_TRUE(shell.notices.empty());
        EXPECT_EQ(kind->readAll(), nullptr);
        // Exactly one notice, from readAll; open and readText before it only set lastError.
        EXPECT_EQ(shell.notices, std::vector<std::string>{"Could not read " + path + ": " + reason});
    }
    // A missing file is nothing to tell.
    kind->setBaseName("missing");
    // Removes the notice left by the folder case.
    shell.notices.clear();
    EXPECT_EQ(kind->readAll(), nullptr);
    EXPECT_TRUE(kind->lastReadMissing());
    EXPECT_TRUE(shell.notices.empty());
    ::alarm(0);
}

TEST_F(FileKindTest, RegistrationMeasuresTheFile)
{
    // Written before the kind is built, because its constructor measures the file. The six bytes
    // count as 4, each CR LF being one.
    writeFileBytes(start() + "/sized.dba", "x\r\ny\r\n");
    std::unique_ptr<BVFil> kind(new BVFil("FK_SIZED", 1, "sized", ".dba", "x"));
    EXPECT_EQ(kind->getSize(), 4);
}

TEST_F(FileKindTest, DataFilesAreFoundWhateverTheCaseOfTheirName)
{
    writeFileBytes(start() + "/MLing.DBA", "title\n");
    std::unique_ptr<BVFil> kind(new BVFil("FK_CASE", 1, "mling", ".dba", "x"));
    // The extension is matched without regard to case as well: .dba finds .DBA.
    EXPECT_EQ(kind->countChars(), 6);
    EXPECT_STREQ(kind->readAll(), "title\n");
    // Writing replaces that file rather than making a second one.
    std::FILE* out = kind->open("w");
    ASSERT_NE(out, nullptr);
    std::fputs("new\n", out);
    EXPECT_EQ(kind->close(), 0);
    // The existing spelling of the name is kept when writing. This and the next check need a file
    // system that tells upper and lower case apart.
    EXPECT_EQ(fileBytes(start() + "/MLing.DBA"), "new\n");
    EXPECT_FALSE(fs::exists(start() + "/mling.dba"));
    // An exact name wins over one that differs in case.
    writeFileBytes(start() + "/mling.dba", "exact\n");
    EXPECT_STREQ(kind->readAll(), "exact\n");
}

// The program's own files come with the installation: what the program's
// directory lacks is read from the shipped data, which is never written.
TEST_F(FileKindTest, ProgramFilesMissingInTheirDirectoryAreReadFromTheShippedData)
{
    const std::string shipped = root.path() + "/shipped";
    fs::create_directory(shipped);
    writeFileBytes(shipped + "/Units.dba", "shipped\n");
    writeFileBytes(shipped + "/line.zel", "project\n");
    // The shipped directory is a setting of the class, not of one object. The destructor resets it
    // even if an ASSERT leaves the test early, so the temporary path does not reach later tests.
    struct ShippedScope {
        explicit ShippedScope(const std::string& dir) { BVFil::setShippedDirectory(dir.c_str()); }
        ~ShippedScope() { BVFil::setShippedDirectory(""); }
    } scope(shipped);
    EXPECT_EQ(BVFil::shippedDirectory(), (shipped + "/").c_str());

    std::unique_ptr<BVFil> units(new BVFil("FK_SHIPPED", 1, "units", ".dba", "x"));
    // The 8 characters of the shipped text: measuring falls back to the shipped file just as
    // reading does, and ignores case there too.
    EXPECT_EQ(units->getSize(), 8);
    EXPECT_STREQ(units->readAll(), "shipped\n");

    // Writing goes to the program's directory; from then on its own file wins.
    std::FILE* out = units->open("w");
    ASSERT_NE(out, nullptr);
    std::fputs("own\n", out);
    EXPECT_EQ(units->close(), 0);
    // The new file takes the spelling of the kind's base name, not that of the shipped Units.dba.
    EXPECT_EQ(fileBytes(start() + "/units.dba"), "own\n");
    EXPECT_EQ(fileBytes(shipped + "/Units.dba"), "shipped\n");
    EXPECT_STREQ(units->readAll(), "own\n");

    // Appending and updating are writes too: never into the shipped data.
    std::unique_ptr<BVFil> other(new BVFil("FK_SHIPPED_APPEND", 1, "Units", ".dba", "x"));
    // Leaves the shipped copy as the only file of that name. The mode r+ needs an existing file,
    // so open must give null here and not a stream on the shipped one.
    fs::remove(start() + "/units.dba");
    out = other->open("r+");
    EXPECT_EQ(out, nullptr);
    other->close();
    EXPECT_EQ(fileBytes(shipped + "/Units.dba"), "shipped\n");

    // Project files never come from the installation.
    const BVStr projectName = BVFil::getProjectName();
    BVFil::setProjectName("line");
    std::unique_ptr<BVFil> project(new BVFil("FK_SHIPPED_PROJECT", 3, "", ".zel", "x"));
    // A line.zel does lie in the shipped directory, yet kind 3 reports it as missing.
    EXPECT_EQ(project->countChars(), -1);
    EXPECT_EQ(project->readAll(), nullptr);
    BVFil::setProjectName(projectName);
}

TEST_F(FileKindTest, WritingReplacesTheFileOnlyWhenClosed)
{
    const std::string path = start() + "/briv.pru";
    writeFileBytes(path, "old content\n");
    std::unique_ptr<BVFil> kind(new BVFil("FK_WRITE", 1, "briv", ".pru", "Unit preferences"));
    std::FILE* out = kind->open("w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(kind->open("w"), out);  // an open stream is returned as it is
    std::fputs("Custom unit selection\nType\n", out);
    // Pushes the text out of the stream's buffer, so the old content seen below is not just a
    // matter of unwritten data.
    std::fflush(out);
    EXPECT_EQ(fileBytes(path), "old content\n");
    // The 12 characters of the old content; the new size is known only after close.
    EXPECT_EQ(kind->countChars(), 12);  // the size kept while open
    EXPECT_EQ(kind->close(), 0);
    EXPECT_EQ(fileBytes(path), "Custom unit selection\nType\n");
    // Measured again by close: 22 characters for the first line and 5 for the second, line ends
    // included.
    EXPECT_EQ(kind->getSize(), 27);
    EXPECT_EQ(kind->close(), 0);  // nothing open
    int files = 0;
    for (const auto& entry : fs::directory_iterator(start())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);  // no temporary file left behind

    kind->setBaseName("fresh");
    out = kind->open("w");
    ASSERT_NE(out, nullptr);
    // Closing without having written anything still creates the file, with size 0.
    EXPECT_EQ(kind->close(), 0);
    EXPECT_EQ(kind->getSize(), 0);
    EXPECT_TRUE(fs::exists(start() + "/fresh.pru"));

    // Moves the directory of kind 1 for the existing object. Opening to write does not create
    // missing directories and gives null, as opening to read does.
    BVFil::setDirectory(1, (root.path() + "/no/such/dir").c_str());
    EXPECT_EQ(kind->open("w"), nullptr);
    EXPECT_EQ(kind->open("r"), nullptr);
    EXPECT_EQ(kind->countChars(), -1);
}

TEST_F(FileKindTest, ASecondKindOfAnIdIsFatalAndTheFirstStaysFound)
{
    std::unique_ptr<BVFil> first(new BVFil("FK_TWICE", 1, "a", ".dba", "x"));
    RecordCount records;
    // Declared outside the lambda so that the second kind outlives the capture and can be
    // destroyed on its own later.
    std::unique_ptr<BVFil> second;
    const std::string out =
        capturedStdout([&] { second.reset(new BVFil("FK_TWICE", 1, "b", ".dba", "x")); });
    EXPECT_EQ(out.rfind("id=FK_TWICE\n", 0), 0u);
    EXPECT_EQ(records.fatals(), 1);
    EXPECT_EQ(records.warnings(), 1);
    EXPECT_NE(log.contents().find("method=lookup\n  BVFil already defined"), std::string::npos);
    EXPECT_EQ(BVFil::lookup("FK_TWICE"), first.get());
    // Both kinds of the same id are counted, though lookup finds the first only.
    const int count = BVFil::registry().count();

    // Destroying the second takes only itself out of the registry.
    second.reset();
    EXPECT_EQ(BVFil::lookup("FK_TWICE"), first.get());
    EXPECT_EQ(BVFil::registry().count(), count - 1);

    // A kind whose id was changed is still taken out under its registered id.
    std::unique_ptr<BVFil> renamed(new BVFil("FK_RENAMED", 1, "c", ".dba", "x"));
    renamed->setId("FK_TWICE");
    EXPECT_EQ(renamed->getId(), "FK_TWICE");
    // setId changes what getId tells but not the entry in the registry, which stays under the id
    // given to the constructor.
    EXPECT_EQ(BVFil::lookup("FK_RENAMED"), renamed.get());
    renamed.reset();
    // Had the destructor gone by the current id FK_TWICE, it could have removed the first kind
    // instead. The count below shows that just one entry went.
    EXPECT_EQ(BVFil::lookup("FK_TWICE"), first.get());
    EXPECT_EQ(BVFil::lookup("FK_RENAMED"), nullptr);
    EXPECT_EQ(BVFil::registry().count(), count - 1);
}

TEST_F(FileKindTest, AnUnknownIdGivesTheFallbackKindRegisteredOnce)
{
    std::unique_ptr<BVFil> known(new BVFil("FK_KNOWN", 1, "k", ".dba", "x"));
    EXPECT_EQ(rsrcGetFile("FK_KNOWN"), known.get());
    RecordCount records;
    // Kept as a plain pointer, because later calls for other unknown ids and for null hand out
    // this same object.
    BVFil* fallback = rsrcGetFile("FK_UNKNOWN");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(rsrcGetFile("FK_OTHER_UNKNOWN"), fallback);
    EXPECT_EQ(rsrcGetFile(nullptr), fallback);
    EXPECT_EQ(BVFil::lookup("BRIV_ERRFILE"), fallback);
    EXPECT_EQ(fallback->getMode(), 1);
    EXPECT_EQ(fallback->getExtension(), ".scr");
    EXPECT_EQ(fallback->getBaseName(), "BRIV_ERRFILE");
    // Falling back makes no error record, so a caller can notice it only from the kind it gets.
    EXPECT_EQ(records.fatals() + records.warnings(), 0);
}

} // namespace
