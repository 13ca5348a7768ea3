/*
 * Checks reading and writing of text files, partly on bytes in memory and partly on files in a
 * temporary folder. A TextReader or TextWriter works on a file name or on a source or sink in
 * memory; MemorySource hands out its bytes in pieces of a chosen size, which lets the tests move
 * the joins about. A reader has to stop at byte 26 and count its lines; a writer on an ordinary
 * file puts it in place only on Close. Failures arrive as EInOutError, whose code, message or
 * details the tests compare. Several cases rely on Linux devices and on /proc.
 */
#include "rtl/Textdatei.h"
#include "rtl/Zufall.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The mask keeps the nine permission bits with set-user-ID, set-group-ID and sticky, and drops the
// file type. Links are followed; 0 is also the answer when stat fails.
mode_t Permissions(const fs::path& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Whole, and a byte at a time as the hardest case of a file read in pieces.
constexpr std::size_t Pieces[] = {std::string_view::npos, 1};

// Every line up to the end of the input, read whole.
std::vector<std::string> Lines(rtl::TextReader& reader)
{
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line))
        lines.push_back(line);
    return lines;
}

// A call that would wait forever ends the test instead.
class Deadline {
public:
    // The signal that alarm sends after ten seconds ends the whole test program by default. A
    // process has one such timer, so two Deadlines must not overlap: the first to go would switch
    // off the other's.
    Deadline() { ::alarm(10); }
    ~Deadline() { ::alarm(0); }
};

TEST(InOutError, GivesTheRuntimesMessageForEachSystemError)
{
    TempFolder folder;
    struct Case {
        int systemError;
        fs::path name;
        const char* message;
        int code;
    };
    // ENOENT alone does not decide: the folder of the name counts too. If it exists, as for a bare
    // name, the file is at fault (2), otherwise the name (3). EIO keeps its own number 5, which is
    // also the code for refused access, so only the message tells the two apart.
    const Case cases[] = {
        {ENOENT, folder / "g.txt", "File not found", 2},
        {ENOENT, "g.txt", "File not found", 2},
        {ENOENT, folder / "fehlt" / "g.txt", "Invalid filename", 3},
        {ENOTDIR, folder / "g.txt", "Invalid filename", 3},
        {ENAMETOOLONG, folder / "g.txt", "Invalid filename", 3},
        {EMFILE, folder / "g.txt", "Too many open files", 4},
        {ENFILE, folder / "g.txt", "Too many open files", 4},
        {EACCES, folder / "g.txt", "File access denied", 5},
        {EPERM, folder / "g.txt", "File access denied", 5},
        {EROFS, folder / "g.txt", "File access denied", 5},
        {EISDIR, folder / "g.txt", "File access denied", 5},
        {ENOSPC, folder / "g.txt", "Disk full", 101},
        {EFBIG, folder / "g.txt", "Disk full", 101},
        {EDQUOT, folder / "g.txt", "Disk full", 101},
        {EIO, folder / "g.txt", "I/O error 5", EIO},
        {ELOOP, folder / "g.txt", "I/O error 40", ELOOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.systemError);
        const rtl::EInOutError e = rtl::InOutError(c.systemError, c.name);
        EXPECT_EQ(e.Message, c.message);
        EXPECT_EQ(e.ErrorCode, c.code);
        // The system's number stays with it, for the German line below.
        EXPECT_EQ(e.SystemError, c.systemError);
    }
}

// Every line up to the end of the input, read whole.
TEST(TextReader, SplitsTheInputIntoLines)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
        std::int64_t lineCount;
    };
    // In the row with lone CRs the CRs drop out of AB, yet the last one, after the LF, still
    // begins a second, empty line. Byte 26 cuts the line it stands in, but at a line start it adds
    // none. The literals after \x1a are split because the hex escape would otherwise take in the
    // B.
    const Case cases[] = {
        {"empty file", "", {}, 0},
        {"last line without line end", "A\nB", {"A", "B"}, 2},
        {"CR LF and LF alike", "A\r\nB\nC\r\n", {"A", "B", "C"}, 3},
        {"empty lines count", "\n\r\n\n", {"", "", ""}, 3},
        {"a CR is never text", "A\rB\r\r\n\r", {"AB", ""}, 2},
        {"byte 26 ends the input", "A\x1a" "B\nC", {"A"}, 1},
        {"byte 26 at a line start", "A\n\x1a\nB", {"A"}, 1},
        {"bytes as they are", std::string("\xC4\0\t \xFF\n", 6), {std::string("\xC4\0\t \xFF", 5)}, 1},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : Pieces) {
            SCOPED_TRACE(std::string(c.name) + (piece == 1 ? ", byte by byte" : ""));
            rtl::MemorySource source(c.bytes, piece);
            rtl::TextReader reader(source);
            EXPECT_EQ(Lines(reader), c.lines);
            EXPECT_EQ(reader.LineCount(), c.lineCount);
            // Filled beforehand, so that the check below sees ReadLine empty the string at the end
            // of the input.
            std::string line = "x";
            EXPECT_FALSE(reader.ReadLine(line)) << "the end stays the end";
            EXPECT_TRUE(line.empty());
        }
    }
}

TEST(TextReader, ReadsAnIntegerTheRuntimesWay)
{
    struct Case {
        std::string bytes;
        std::int32_t value;
        const char* rest; // the next line after the number, nullptr for none
        const char* error = nullptr;
    };
    // An input that ends before a number gives 0 without an error. A number runs up to a blank, so
    // 6x is an error and not 6, but it takes at most 32 characters: after 32 zeros the 7 is left
    // for the next line read. Byte 0xA0 is no blank, and 2147483648 is one more than 32 signed
    // bits hold.
    const Case cases[] = {
        {"", 0, nullptr},
        {" \t\r\n\n\x01 ", 0, nullptr},
        {"\n\n  42 Knoten\nA", 42, " Knoten"},
        {"-3\r\nA", -3, ""},
        {"+7", 7, nullptr},
        {"$1A\n", 26, ""},
        {"0x10 ", 16, " "},
        {std::string(32, '0') + "7\n", 0, "7"},
        {"12\x1a" "34", 12, nullptr},
        {"\x1a" "5", 0, nullptr},
        {"2147483647", 2147483647, nullptr},
        {"2147483648", 0, nullptr, "Invalid numeric input"},
        {"6x\n", 0, nullptr, "Invalid numeric input"},
        {"AB,1\n", 0, nullptr, "Invalid numeric input"},
        {"\xA0" "5", 0, nullptr, "Invalid numeric input"},
        {"5\x80", 0, nullptr, "Invalid numeric input"},
        {std::string(20, ' ') + "\xA0" "5", 0, nullptr, "Invalid numeric input"},
        {std::string(19, '\n') + "\xFF", 0, nullptr, "Invalid numeric input"},
        {std::string(16, '\0') + "\x1a" "5", 0, nullptr},
        {std::string(24, '\t') + "-8 \n", -8, " "},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : Pieces) {
            SCOPED_TRACE(c.bytes + (piece == 1 ? ", byte by byte" : ""));
            rtl::MemorySource source(c.bytes, piece);
            rtl::TextReader reader(source);
            if (c.error) {
                try {
                    reader.ReadInteger();
                    ADD_FAILURE() << "no error";
                } catch (const rtl::EInOutError& e) {
                    EXPECT_EQ(e.Message, c.error);
                    EXPECT_EQ(e.ErrorCode, rtl::InvalidNumericInput);
                }
                continue;
            }
            EXPECT_EQ(reader.ReadInteger(), c.value);
            std::string line;
            // After -3 CR LF the rest of the line is there but empty, so ReadLine succeeds; after
            // +7 the input is used up and it fails.
            EXPECT_EQ(reader.ReadLine(line), c.rest != nullptr);
            if (c.rest) {
                EXPECT_EQ(line, c.rest);
            }
        }
    }
}

// The bytes before a number are passed over as one by one, however long
// their run and wherever the pieces join: every line end counted, a byte 26
// among them ending the input.
TEST(TextReader, PassesOverBlanksBeforeANumberAsByteByByte)
{
    const char blanks[] = {' ', '\t', '\n', '\r', '\0', '\x01', '\x1f', '\v'};
    for (int n = 0; n < 400; ++n) {
        rtl::TZufall zufall(static_cast<std::uint64_t>(n));
        std::string bytes;
        for (std::int64_t i = zufall.Zahl(0, 120); i > 0; --i)
            bytes += blanks[zufall.Zahl(0, std::size(blanks) - 1)];
        // The position may equal the size, which puts byte 26 right before the 17.
        if (n % 4 == 0)
            bytes.insert(static_cast<std::size_t>(zufall.Zahl(0, static_cast<std::int64_t>(bytes.size()))), 1, '\x1a');
        bytes += "17\nrest";
        // As the bytes pass one by one.
        std::int64_t lineEnds = 0;
        bool inLine = false, ended = false;
        for (const char c : bytes) {
            // Byte 26 is itself below 32 and would pass as a blank, so it is asked for by name.
            if (c == '\x1a' || static_cast<unsigned char>(c) > 32) {
                ended = c == '\x1a';
                break;
            }
            inLine = c != '\n';
            lineEnds += !inLine;
        }
        for (const std::size_t piece :
             {std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{13}, std::string_view::npos}) {
            SCOPED_TRACE(testing::Message() << n << ", pieces of " << piece);
            rtl::MemorySource source(bytes, piece);
            rtl::TextReader reader(source);
            EXPECT_EQ(reader.ReadInteger(), ended ? 0 : 17);
            // The number stands in a line that has begun, hence one more. When byte 26 ends the
            // input, its line counts only if a byte came before it there: LF, blank, 26 gives 2
            // lines; LF, 26 gives 1.
            EXPECT_EQ(reader.LineCount(), lineEnds + (ended ? inLine : 1));
            std::string line;
            EXPECT_EQ(reader.ReadLine(line), !ended);
        }
    }
}

TEST(TextReader, HoldsOnlyTheAskedPartOfALine)
{
    struct Case {
        std::string bytes;
        std::size_t maxLength;
        const char* first;
        const char* next;
    };
    // CRs do not use up the length asked for: AB, three CRs and C still give ABC at 3. Byte 26
    // also ends the input inside the part passed over, so the last row has no next line.
    const Case cases[] = {
        {"ABCDEFGH\nnext", 3, "ABC", "next"},
        {"AB\r\r\rC\r\nnext", 3, "ABC", "next"},
        {"ABC\r\nnext", 3, "ABC", "next"},
        {"A\nnext", 13, "A", "next"},
        {"ABC\nnext", 0, "", "next"},
        {std::string(100000, 'x') + "\r\nnext", 13, "xxxxxxxxxxxxx", "next"},
        {"AB" + std::string(100000, 'x') + "\x1a\nnext", 2, "AB", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        rtl::MemorySource source(c.bytes, 7);
        rtl::TextReader reader(source);
        std::string line;
        ASSERT_TRUE(reader.ReadLine(line, c.maxLength));
        EXPECT_EQ(line, c.first);
        EXPECT_EQ(reader.LineCount(), 1);
        EXPECT_EQ(reader.ReadLine(line), c.next != nullptr);
        if (c.next) {
            EXPECT_EQ(line, c.next);
        }
    }
}

// A line of 256 MiB, made as a sparse file, is passed over without being held.
TEST(TextReader, PassesOverAHugeLineWithoutHoldingIt)
{
    TempFolder folder;
    const fs::path name = folder / "t.txt";
    constexpr off_t Huge = off_t{256} << 20;
    WriteFile(name, "A");
    fs::resize_file(name, Huge);
    {
        // The in flag keeps the existing bytes, which opening for output alone would empty, and
        // ate moves to the end. The block closes the stream, so the bytes are written out before
        // the reader opens.
        std::ofstream(name, std::ios::binary | std::ios::in | std::ios::ate) << "\nnext\n";
    }
    struct rusage before;
    ::getrusage(RUSAGE_SELF, &before);

    rtl::TextReader reader(name);
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line, 13));
    EXPECT_EQ(line.size(), 13u);
    EXPECT_EQ(line[0], 'A');
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "next");

    struct rusage after;
    ::getrusage(RUSAGE_SELF, &after);
    // On Linux ru_maxrss is the peak in kB and never falls. Holding the line would need about
    // 262144 kB more, against the 32768 allowed.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024) << "kB more at the peak";
}

// The file arrives in pieces of 8192 bytes: a CR LF split by a join, an LF
// that ends a piece, a line across two joins and a byte 26 that starts a
// piece read as from memory.
TEST(TextReader, ReadsAFileAsItsBytes)
{
    constexpr std::size_t Piece = 8192;
    // The CR is byte 8191, the last of the first piece, and the LF byte 8192, the first of the
    // second. The next line is filled up so that its LF is byte 16383, the last of the second
    // piece.
    std::string bytes = std::string(Piece - 1, 'a') + "\r\n";
    bytes += std::string(2 * Piece - 1 - bytes.size(), 'b') + "\n";
    bytes += std::string(Piece + 100, 'c') + "\nlast";
    // Fills up to exactly four pieces, 32768 bytes, so byte 26 opens the fifth. The text after it
    // belongs to no line, which leaves four lines.
    bytes += std::string(4 * Piece - bytes.size(), 'd') + "\x1a" "after";
    TempFolder folder;
    WriteFile(folder / "t.txt", bytes);
    rtl::TextReader file(folder / "t.txt");
    rtl::MemorySource source(bytes);
    rtl::TextReader memory(source);
    const std::vector<std::string> lines = Lines(memory);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].size(), Piece - 1);
    EXPECT_TRUE(Lines(file) == lines);
    EXPECT_EQ(file.LineCount(), memory.LineCount());
}

// Neither waits for a pipe's writer nor reads a device that never ends.
TEST(TextReader, RefusesWhatIsNoRegularFile)
{
    TempFolder folder;
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path socketName = folder / "socket";
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte is left out of the copy; with the structure zeroed, the path ends in a zero byte.
    socketName.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const Deadline deadline;
    for (const fs::path& name : {pipe, fs::path("/dev/zero"), socketName, folder.path()}) {
        SCOPED_TRACE(name);
        try {
            rtl::TextReader reader(name);
            ADD_FAILURE() << "opened";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.Message, "File access denied");
            EXPECT_EQ(e.ErrorCode, rtl::FileAccessDenied);
            EXPECT_EQ(e.Details, "„" + name.string() + "“ ist keine gewöhnliche Datei.");
        }
    }
    ::close(sock);
}

TEST(TextWriter, EndsEveryLineWithCrLf)
{
    std::string bytes;
    rtl::MemorySink sink(bytes);
    rtl::TextWriter writer(sink);
    writer.WriteLine("A");
    writer.WriteLine("");
    writer.WriteLine(std::string("\xC4\0\x1a", 3));
    writer.WriteLine(std::string(10000, 'x'));
    writer.Close();
    // The length 10 is given because the text holds a zero byte. Byte 26 is written like any
    // other, although the reader would stop there.
    const std::string expected = std::string("A\r\n\r\n\xC4\0\x1a\r\n", 10) + std::string(10000, 'x') + "\r\n";
    EXPECT_TRUE(bytes == expected);
}

// Until Close the earlier file stands as it was; a writer given up leaves
// nothing behind, and one closed leaves only the file.
TEST(TextWriter, PutsTheFileInPlaceOnlyOnClose)
{
    TempFolder folder;
    const fs::path name = folder / "t.txt";
    WriteFile(name, "earlier");
    // Giving up has to come first: it leaves the earlier text for the second turn, which expects
    // it too before Close.
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed" : "given up");
        {
            rtl::TextWriter writer(name);
            writer.WriteLine(std::string(10000, 'n'));
            EXPECT_EQ(ReadFile(name), "earlier");
            EXPECT_EQ(Names(folder.path()).size(), 2u) << "the new file beside it";
            if (close)
                writer.Close();
        }
        EXPECT_TRUE(ReadFile(name) == (close ? std::string(10000, 'n') + "\r\n" : "earlier"));
        EXPECT_EQ(Names(folder.path()), (std::set<std::string>{"t.txt"}));
    }
}

TEST(TextWriter, GivesANewFileTheUsualPermissionsAndKeepsThoseOfAnOldOne)
{
    struct Case {
        const char* name;
        mode_t umask;
        mode_t earlier; // 0 for a new file
        mode_t expected;
    };
    // A new file gets 0666 less the umask: 0666 without 022 is 0644. The 0606 row has umask 077,
    // which would take the last 06 away, so it shows that the old permissions win.
    const Case cases[] = {
        {"new, umask 022", 022, 0, 0644},
        {"new, umask 077", 077, 0, 0600},
        {"new, umask 0", 0, 0, 0666},
        {"existing 0640", 022, 0640, 0640},
        {"existing 0606", 077, 0606, 0606},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path name = folder / "t.txt";
        // Otherwise the file from the row before would count as the earlier one.
        fs::remove(name);
        if (c.earlier) {
            WriteFile(name, "earlier");
            ::chmod(name.c_str(), c.earlier);
        }
        // The umask belongs to the whole process, so it is set only around the writing and put
        // back before the checks.
        const mode_t saved = ::umask(c.umask);
        {
            rtl::TextWriter writer(name);
            writer.WriteLine("A");
            writer.Close();
        }
        ::umask(saved);
        EXPECT_EQ(Permissions(name), c.expected);
        EXPECT_EQ(ReadFile(name), "A\r\n");
    }
}

// The user means the file a link names: it is replaced and the link stays.
TEST(TextWriter, WritesThroughSymbolicLinks)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link, what it names
        const char* written;                                    // the name written to
        const char* target;                                     // the file that gets the lines
    };
    // A relative target counts from the folder its link is in, hence ../t.txt from sub. The chain
    // changes folder on the way, and the dangling link names a file that the writer has to create.
    const Case cases[] = {
        {"relative link", {{"link", "t.txt"}}, "link", "t.txt"},
        {"link from a subfolder", {{"sub/link", "../t.txt"}}, "sub/link", "t.txt"},
        {"chain of links", {{"l1", "l2"}, {"l2", "sub/l3"}, {"sub/l3", "../t.txt"}}, "l1", "t.txt"},
        {"dangling link", {{"link", "sub/new.txt"}}, "link", "sub/new.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        fs::create_directory(folder / "sub");
        WriteFile(folder / "t.txt", "earlier");
        for (const auto& [link, target] : c.links)
            fs::create_symlink(target, folder / link);
        {
            rtl::TextWriter writer(folder / c.written);
            writer.WriteLine("A");
            writer.Close();
        }
        EXPECT_EQ(ReadFile(folder / c.target), "A\r\n");
        for (const auto& [link, target] : c.links)
            EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
        // Searched with subfolders, since a leftover could lie beside the target, in sub, as well
        // as beside the link.
        for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
            EXPECT_NE(entry.path().extension(), ".tmp") << "left behind: " << entry.path();
    }
}

// A device cannot be replaced by a file; it takes the lines itself.
TEST(TextWriter, WritesADeviceInPlace)
{
    {
        rtl::TextWriter writer("/dev/null");
        writer.WriteLine("A");
        writer.Close();
    }
    struct stat st;
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// What a device or a system folder refuses is said as what it is: /dev/full
// is full, and /proc exists but takes no new file.
TEST(TextWriter, NamesWhatAFolderOrADeviceRefuses)
{
    const struct {
        const char* name;
        int code;
    } cases[] = {{"/dev/full", rtl::DiskFull}, {"/proc/version", rtl::FileAccessDenied},
                 {"/proc/graphen-neu.txt", rtl::FileAccessDenied}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The error may come at opening, at the line or only at Close, so all three stand in the
        // try.
        try {
            rtl::TextWriter writer(c.name);
            writer.WriteLine("A");
            writer.Close();
            ADD_FAILURE() << "written";
        } catch (const rtl::EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, c.code) << e.Message;
        }
    }
}

// A pipe takes the lines when someone reads it, and is refused at once when
// no one does.
TEST(TextWriter, WritesAPipeOnlyWhileSomeoneReadsIt)
{
    TempFolder folder;
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const Deadline deadline;
    try {
        rtl::TextWriter writer(pipe);
        ADD_FAILURE() << "opened";
    } catch (const rtl::EInOutError& e) {
        EXPECT_EQ(e.Message, "File access denied");
        EXPECT_EQ(e.Details, "„" + pipe.string() + "“ ist keine gewöhnliche Datei.");
    }

    // Without O_NONBLOCK this open would itself wait for a writer.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    {
        rtl::TextWriter writer(pipe);
        writer.WriteLine("A");
        writer.Close();
    }
    // Zeroed, so the three bytes read, A CR LF, end as a string. They stay in the pipe after the
    // writer closes because this reader is still open.
    char got[8] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 3);
    EXPECT_STREQ(got, "A\r\n");
    ::close(reader);
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
}

} // namespace
