// The printer ports: files appended report by report, another file or a device by name, a print command
// given each finished report, and the status of a port that cannot take what it is sent.
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/ending_signals.h"
#include "support/workdir.h"

namespace {

class Printer : public ::testing::Test {
protected:
    void SetUp() override {
        make_work_dir();
        unsetenv("KORVALE_LPT1");
        unsetenv("KORVALE_LPT2");
        unsetenv("KORVALE_PRINT_TIMEOUT");
        // As the program does: a reader gone is an error of the write.
        ignore_write_signals();
        printer_reset();
    }
    void TearDown() override { printer_reset(); }

    static uint8_t call(uint8_t function, uint8_t byte, uint16_t port) {
        Registers regs{static_cast<uint16_t>(function << 8 | byte), 0, 0, port};
        pc_interrupt(interrupt_printer, regs);
        return static_cast<uint8_t>(regs.ax >> 8);
    }
    static uint8_t send(const std::string& text, uint16_t port = 0) {
        uint8_t status = printer_ready;
        for (char c : text) {
            status = call(printer_send, static_cast<uint8_t>(c), port);
            if (status & printer_trouble) break;
        }
        return status;
    }
    static std::string file_text(const std::string& name) {
        std::vector<unsigned char> bytes = read_file(name);
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(Printer, EachPortAppendsItsReportsToItsOwnFile) {
    EXPECT_EQ(call(printer_read_status, 0, 0), printer_ready);
    EXPECT_EQ(send("one\r\n"), printer_ready);
    EXPECT_EQ(printer_end_report(0), printer_ready);
    EXPECT_EQ(send("two\r\n"), printer_ready);
    EXPECT_EQ(printer_end_report(0), printer_ready);
    EXPECT_EQ(send("\x0c", 1), printer_ready);
    EXPECT_EQ(printer_end_report(1), printer_ready);
    EXPECT_EQ(file_text("lpt1.prn"), "one\r\ntwo\r\n");
    EXPECT_EQ(file_text("lpt2.prn"), "\x0c");
    // A port beyond LPT2 has no printer.
    EXPECT_EQ(call(printer_read_status, 0, 2), printer_time_out);
}

TEST_F(Printer, TheEnvironmentNamesAnotherFile) {
    ASSERT_EQ(mkdir("paper", 0755), 0);
    setenv("KORVALE_LPT2", "paper/out.txt", 1);
    EXPECT_EQ(send("report", 1), printer_ready);
    EXPECT_EQ(printer_end_report(1), printer_ready);
    EXPECT_EQ(file_text("paper/out.txt"), "report");
    EXPECT_FALSE(file_exists("lpt2.prn"));
}

TEST_F(Printer, APortThatCannotBeOpenedTimesOutUntilItCan) {
    // A directory where the port's file should be: it cannot be opened for writing, whoever runs the test.
    ASSERT_EQ(mkdir("lpt1.prn", 0755), 0);
    EXPECT_EQ(call(printer_read_status, 0, 0), printer_time_out);
    EXPECT_EQ(call(printer_send, 'A', 0), printer_time_out);
    ASSERT_EQ(rmdir("lpt1.prn"), 0);
    EXPECT_EQ(call(printer_send, 'A', 0), printer_ready);
    EXPECT_EQ(printer_end_report(0), printer_ready);
    EXPECT_EQ(file_text("lpt1.prn"), "A");
}

TEST_F(Printer, AFullDeviceIsOutOfPaperAtTheLineEndItCannotTake) {
    setenv("KORVALE_LPT1", "/dev/full", 1);
    // A device is written a line at a time: the bytes of the line wait for its end.
    EXPECT_EQ(send("AB\r"), printer_ready);
    uint8_t status = call(printer_send, '\n', 0);
    EXPECT_TRUE(status & printer_out_of_paper);
    EXPECT_FALSE(status & (printer_time_out | printer_io_error));
    // Still full, byte after byte and at the end of the report.
    EXPECT_TRUE(call(printer_send, 'C', 0) & printer_out_of_paper);
    EXPECT_TRUE(printer_end_report(0) & printer_out_of_paper);
    printer_drop_report(0);
}

TEST_F(Printer, AFileGetsTheReportWhenItEndsOrItsStatusIsRead) {
    EXPECT_EQ(send("one\r\ntwo\r\n"), printer_ready);
    EXPECT_EQ(file_text("lpt1.prn"), "");
    EXPECT_EQ(call(printer_read_status, 0, 0), printer_ready);
    EXPECT_EQ(file_text("lpt1.prn"), "one\r\ntwo\r\n");
    EXPECT_EQ(send("three"), printer_ready);
    EXPECT_EQ(printer_end_report(0), printer_ready);
    EXPECT_EQ(file_text("lpt1.prn"), "one\r\ntwo\r\nthree");
}

TEST_F(Printer, ADeviceGetsEachLineAtItsEndAndWhatItDidNotTakeBeforeTheNextByte) {
    setenv("KORVALE_PRINT_TIMEOUT", "1", 1);
    ASSERT_EQ(mkfifo("lpt1.prn", 0600), 0);
    int reader = open("lpt1.prn", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_GT(fcntl(reader, F_SETPIPE_SZ, 4096), 0);
    auto read_all = [reader] {
        std::string got;
        char buffer[8192];
        ssize_t n;
        while ((n = read(reader, buffer, sizeof buffer)) > 0) got.append(buffer, static_cast<size_t>(n));
        return got;
    };
    EXPECT_EQ(send("first"), printer_ready);
    EXPECT_EQ(read_all(), "");
    EXPECT_EQ(send("\r\n"), printer_ready);
    EXPECT_EQ(read_all(), "first\r\n");
    // A line longer than the pipe holds: the printer takes part of it, then nothing for the whole wait.
    const std::string line = std::string(6000, 'x') + "\r";
    EXPECT_EQ(send(line), printer_ready);
    EXPECT_EQ(call(printer_send, '\n', 0), printer_time_out);
    std::string got = read_all();
    EXPECT_LT(got.size(), line.size());
    // The printer takes bytes again: the rest comes before the line end sent again, nothing twice.
    EXPECT_EQ(call(printer_send, '\n', 0), printer_ready);
    got += read_all();
    EXPECT_EQ(got, line + "\n");
    EXPECT_EQ(printer_end_report(0), printer_ready);
    close(reader);
}

TEST_F(Printer, APrintCommandReceivesEachFinishedReport) {
    setenv("KORVALE_LPT1", "|cat >> got.txt", 1);
    EXPECT_EQ(send("first\r\n"), printer_ready);
    // Nothing reaches the command before the report is finished.
    EXPECT_FALSE(file_exists("got.txt"));
    EXPECT_EQ(printer_end_report(0), printer_ready);
    EXPECT_EQ(file_text("got.txt"), "first\r\n");
    EXPECT_EQ(send("given up"), printer_ready);
    printer_drop_report(0);
    EXPECT_EQ(send("second"), printer_ready);
    EXPECT_EQ(printer_end_report(0), printer_ready);
    EXPECT_EQ(file_text("got.txt"), "first\r\nsecond");
    EXPECT_FALSE(file_exists("lpt1.prn"));
}

TEST_F(Printer, AFailingPrintCommandIsNotReadyAndKeepsTheReportForAnotherTry) {
    // The command fails until the flag file is there; it never reads its input, which must not end the program.
    std::string big(200000, 'x');
    setenv("KORVALE_LPT1", "|test -f ready && cat > got.txt", 1);
    EXPECT_EQ(send(big), printer_ready);
    EXPECT_EQ(printer_end_report(0), printer_time_out);
    ASSERT_TRUE(write_file("ready", ""));
    EXPECT_EQ(printer_end_report(0), printer_ready);
    EXPECT_EQ(file_text("got.txt"), big);
    setenv("KORVALE_LPT1", "|", 1);
    EXPECT_EQ(call(printer_read_status, 0, 0), printer_time_out);
}

TEST_F(Printer, APrintCommandThatDoesNotEndIsNotReadyAfterTheWait) {
    setenv("KORVALE_PRINT_TIMEOUT", "1", 1);
    // One takes its report and never ends; one never reads a report bigger than the pipe holds.
    const struct {
        const char* command;
        size_t report_size;
    } cases[] = {{"|cat > got.txt; exec sleep 20", 10}, {"|exec sleep 20", 200000}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.command);
        setenv("KORVALE_LPT1", test.command, 1);
        EXPECT_EQ(send(std::string(test.report_size, 'x')), printer_ready);
        EXPECT_EQ(printer_end_report(0), printer_time_out);
        printer_drop_report(0);
    }
}

TEST_F(Printer, AFifoIsNeverWaitedOnForEver) {
    setenv("KORVALE_PRINT_TIMEOUT", "1", 1);
    ASSERT_EQ(mkfifo("lpt1.prn", 0600), 0);
    // Nobody reads it: not ready at once.
    EXPECT_EQ(call(printer_read_status, 0, 0), printer_time_out);

    // A reader that reads nothing: the bytes that fill the pipe are waited for, then not ready.
    int reader = open("lpt1.prn", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_GT(fcntl(reader, F_SETPIPE_SZ, 4096), 0);
    EXPECT_EQ(call(printer_read_status, 0, 0), printer_ready);
    EXPECT_EQ(send(std::string(70000, 'x')), printer_time_out);

    // The reader goes away: not ready, and the program goes on.
    close(reader);
    EXPECT_EQ(call(printer_send, 'A', 0), printer_time_out);
    EXPECT_EQ(call(printer_read_status, 0, 0), printer_time_out);
}

TEST_F(Printer, BytesSentAsARunStopAtTheByteTheServiceWouldAnswerWithTrouble) {
    // Each port sent the same bytes one by one through the service and as one run: the same status at the
    // same byte, and the same bytes printed.
    struct Case {
        const char* port;  // KORVALE_LPT1, empty for lpt1.prn
        std::string text;
        size_t file_limit;  // bytes a file may grow to, 0 for no limit
        size_t stops_at;    // the byte answered with trouble, or the text's size
        uint8_t trouble;
    };
    const std::string report = std::string(140000, 'r');
    const Case cases[] = {
        {"", "one\r\ntwo\r\n", 0, 10, 0},
        // A report past one block of a file whose size limit comes within the second: out of paper at the
        // byte that ends that block.
        {"", report, 70000, 2 * 65536 - 1, printer_out_of_paper},
        {"/dev/full", "AB\r\nC", 0, 3, printer_out_of_paper},
        {"|cat > got.txt", report, 0, report.size(), 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.port) + " " + std::to_string(test.text.size()));
        std::string printed[2];
        for (int as_run = 0; as_run < 2; ++as_run) {
            printer_reset();
            unlink("lpt1.prn");
            unlink("got.txt");
            if (test.port[0]) setenv("KORVALE_LPT1", test.port, 1);
            else unsetenv("KORVALE_LPT1");
            rlimit old_limit{};
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
            rlimit limit = old_limit;
            if (test.file_limit) limit.rlim_cur = test.file_limit;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            size_t sent = 0;
            uint8_t status = printer_ready;
            if (as_run) {
                status = printer_send_bytes(0, test.text.data(), test.text.size(), sent);
            } else {
                for (; sent < test.text.size(); ++sent) {
                    status = call(printer_send, static_cast<uint8_t>(test.text[sent]), 0);
                    if (status & printer_trouble) break;
                }
            }
            EXPECT_EQ(sent, test.stops_at);
            EXPECT_EQ(status & printer_trouble, test.trouble);
            if (!test.trouble) {
                EXPECT_EQ(printer_end_report(0), printer_ready);
            }
            printer_drop_report(0);
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old_limit), 0);
            printed[as_run] = file_text(test.port[0] == '|' ? "got.txt" : "lpt1.prn");
        }
        EXPECT_EQ(printed[1], printed[0]);
        if (!test.trouble && test.port[0] != '/') {
            EXPECT_EQ(printed[1], test.text);
        }
    }
    // A port beyond LPT2 takes nothing.
    size_t sent = 5;
    EXPECT_EQ(printer_send_bytes(2, "A", 1, sent), printer_time_out);
    EXPECT_EQ(sent, 0u);
}

}  // namespace
