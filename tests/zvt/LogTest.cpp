#include "ThrowingExit.h"
#include "WorkingDirectory.h"
#include "base/Log.h"
#include "base/MessageBoxPresenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using zvt_test::FatalReported;
using zvt_test::ThrowingExit;
using zvt::Log;
using zvt::ReportSource;

struct ShownBox {
    std::string title;
    std::string text;
    zvt::MessageBoxModality modality;

    friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

class RecordingPresenter : public zvt::MessageBoxPresenter {
public:
    bool showError(std::string_view title, std::string_view text, zvt::MessageBoxModality modality) override
    {
        // The views are copied into strings because the text they point to need not outlive the
        // call.
        shown.push_back({std::string(title), std::string(text), modality});
        // The size already counts this call: with failures = 1 the first call gives 1 > 1, a
        // failure, and the second 2 > 1, a success.
        return shown.size() > failures;
    }

    std::vector<ShownBox> shown;
    std::size_t failures = 0;
};

struct LogTest : testing::Test {
    LogTest()
    {
        Log::setMessageBoxPresenter(&presenter);
        Log::setExitHandler(&exit);
    }
    ~LogTest() override
    {
        // This body runs before the members are destroyed, so Log lets go of its file and of both
        // pointers while the directory, presenter and handler still exist.
        Log::closeLog();
        Log::setMessageBoxPresenter(nullptr);
        Log::setExitHandler(nullptr);
    }

    std::string logText() const { return directory.read(Log::kFileName); }

    // Declared first and so destroyed last, after the objects Log was using.
    zvt_test::WorkingDirectory directory;
    RecordingPresenter presenter;
    ThrowingExit exit;
};

TEST_F(LogTest, TheFirstLineTellsWhenTheLogWasOpened)
{
    EXPECT_TRUE(Log::initialize());
    // The expression must match the whole file. A day below 10 may be padded with a space, and the
    // seconds allow for a leap second.
    EXPECT_THAT(logText(), MatchesRegex("Log::initialize\\(\\) called at [A-Z][a-z][a-z] [A-Z][a-z][a-z] [ 1-3][0-9] "
                                        "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}\n\n"));
}

TEST_F(LogTest, EveryLineIsOnDiskWhenLogMessageReturns)
{
    Log::initialize();
    Log::logMessage("bet %d on %s", 25, "red");
    // The file is read through a second stream while Log still holds it open, so a line left in a
    // buffer would be missing.
    EXPECT_THAT(logText(), testing::EndsWith("\n\nbet 25 on red\n"));
    Log::logMessage("%s", std::string(5000, 'x').c_str());
    // One character of the buffer goes to the terminator, and the line break is still added after
    // the cut. The leading break in the expected text proves that the line is not longer.
    EXPECT_THAT(logText(), testing::EndsWith("\n" + std::string(Log::kLineBufferSize - 1, 'x') + "\n"));
}

TEST_F(LogTest, ALogKeptForTheNextSessionSurvivesItsStartAndGetsTheRestOfTheOldSession)
{
    Log::initialize();
    Log::logMessage("lost the server");
    // Lines logged after this call still go to the kept log, which is why "shutting down" is
    // expected there and not in the new one.
    Log::keepForNextSession();
    Log::logMessage("shutting down");
    // The restarted client opens its own log while the old one still writes to the kept one.
    Log::initialize();
    Log::logMessage("new session");
    EXPECT_THAT(directory.read(Log::kPreviousFileName), testing::EndsWith("lost the server\nshutting down\n"));
    EXPECT_THAT(logText(), testing::EndsWith("new session\n"));
    EXPECT_THAT(logText(), testing::Not(HasSubstr("lost the server")));
}

// "name(line) : text", the line being the caller's.
std::string reported(const char* name, std::uint_least32_t line, const char* separator, const std::string& text)
{
    return std::string(name) + "(" + std::to_string(line) + ")" + separator + text;
}

TEST_F(LogTest, NonfatalReportsAreLoggedAndShowNothing)
{
    Log::initialize();
    // The expected numbers count from here: the two reports must stay on the next two lines, with
    // nothing inserted between.
    const auto line = __LINE__ + 1;
    Log::reportNonfatal(ReportSource("zvt/src/Bitmap"), "Couldn't load %s", "chip.png");
    Log::reportNonfatal(ReportSource("Roulette/src/Roulette", ReportSource::Gap::Tight), "second");
    EXPECT_THAT(logText(), testing::EndsWith("\nNonfatal Error: " +
                                             reported("zvt/src/Bitmap", line, " : ", "Couldn't load chip.png") +
                                             "\nNonfatal Error: " +
                                             reported("Roulette/src/Roulette", line + 1, ": ", "second") + "\n"));
    EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(LogTest, AFatalReportIsLoggedShownAndTakesTheOrderlyExit)
{
    Log::initialize();
    // The report must stay on the very next line, or the expected number is off.
    const auto line = __LINE__ + 1;
    EXPECT_THROW(Log::reportFatal(ReportSource("zvt/src/Frame"), "No %s", "display"), FatalReported);
    const std::string text = reported("zvt/src/Frame", line, " : ", "No display");
    EXPECT_THAT(logText(), testing::EndsWith("\nFatal Error: " + text + "\n"));
    // The box shows the same text as the log, without the "Fatal Error: " prefix.
    EXPECT_EQ(presenter.shown, (std::vector<ShownBox>{{"Error", text, zvt::MessageBoxModality::Task}}));
}

TEST_F(LogTest, WhenTheBoxCannotBeShownAnEmptySystemBoxSaysMemoryIsLow)
{
    // Makes just the first box fail, so the report falls back to a second one with a fixed title.
    // The orderly exit is taken all the same.
    presenter.failures = 1;
    EXPECT_THROW(Log::reportFatal(ReportSource("zvt/src/Log"), "out"), FatalReported);
    ASSERT_EQ(presenter.shown.size(), 2U);
    EXPECT_EQ(presenter.shown[1], (ShownBox{"*** MEMORY TOO LOW! ***", "", zvt::MessageBoxModality::System}));
}

TEST_F(LogTest, ErrorTextsAreCutToTheirBuffer)
{
    Log::initialize();
    EXPECT_THROW(Log::reportFatal(ReportSource("zvt/src/Log"), "%s", std::string(10000, 'f').c_str()),
                 FatalReported);
    const std::string& shown = presenter.shown.at(0).text;
    // The limit covers the whole text including the source prefix, so fewer than kErrorBufferSize
    // - 1 of the 10000 letters remain.
    EXPECT_EQ(shown.size(), Log::kErrorBufferSize - 1);
    EXPECT_THAT(shown, testing::StartsWith("zvt/src/Log("));
    EXPECT_EQ(shown.back(), 'f');
}

TEST_F(LogTest, WithoutALogFileLinesGoToStandardOutput)
{
    // A directory of that name blocks the log file, yet initialize() below still reports success.
    std::filesystem::create_directory(directory.path() / Log::kFileName);  // cannot be opened as a file
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Log::initialize());
    // The report has to follow on the next line for this number to hold.
    const auto line = __LINE__ + 1;
    Log::reportNonfatal(ReportSource("zvt/src/Log"), "after");
    Log::closeLog();
    // The exact comparison also shows that the opening line with the time is not printed to
    // standard output.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Nonfatal Error: " + reported("zvt/src/Log", line, " : ", "after") + "\n");
}

TEST_F(LogTest, NothingIsWrittenBeforeInitializeOrAfterClose)
{
    Log::logMessage("before");
    EXPECT_FALSE(std::filesystem::exists(directory.path() / Log::kFileName));
    Log::initialize();
    Log::closeLog();
    // Kept for comparison: both calls below must leave the closed file as it is.
    const std::string closed = logText();
    Log::logMessage("after");
    Log::reportNonfatal(ReportSource("zvt/src/Log"), "after");
    EXPECT_EQ(logText(), closed);
}

TEST(LogDeathTest, AFatalReportWithoutAnApplicationEndsTheProcess)
{
    const zvt_test::WorkingDirectory directory;
    // The statement runs in a child process, so its Log state does not reach the other tests. The
    // parent then reads the file the child left behind.
    EXPECT_EXIT(
        {
            Log::initialize();
            Log::reportFatal(ReportSource("zvt/src/MMSManager"), "cannot go on");
        },
        testing::ExitedWithCode(0), "");
    EXPECT_THAT(directory.read(Log::kFileName),
                testing::AllOf(HasSubstr("\nFatal Error: zvt/src/MMSManager("), HasSubstr(") : cannot go on\n")));
}

}  // namespace
